#pragma once

#include <utility>

#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::card_manage {

/// The base of the card screen's two tabs: the shop's counter and the card inventory. It holds the popup's atlas and
/// whether its events are heard and its first show's set-up is done.
class card_manage_part_abstract : public ui::common::atlas_part {
public:
    explicit card_manage_part_abstract(engine::texture_atlas* in_atlas) : atlas_part(in_atlas) {}

protected:
    /// True at the first show only.
    bool reset() override { return !std::exchange(did_reset_, true); }

private:
    bool& event_flag() override { return did_add_event_; }

    bool did_add_event_ = false;
    bool did_reset_ = false;
};

} // namespace packbound::ui::popups::card_manage
