#pragma once

#include <utility>

#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::card_manage {

/// The base of the card screen's two tabs: the shop's counter and the card inventory. It holds the popup's atlas and
/// whether its events are heard and its first show's set-up is done.
class card_manage_part_abstract : public ui::common::list_part {
public:
    explicit card_manage_part_abstract(engine::texture_atlas* in_atlas) : list_part(in_atlas) {}

protected:
    /// True at the first show only.
    bool reset() override { return !std::exchange(did_reset_, true); }

private:
    /// Disposal stops hearing and lets go of the atlas; the grid goes with the part's other children.
    void clear_list() override {}

    bool did_reset_ = false;
};

} // namespace packbound::ui::popups::card_manage
