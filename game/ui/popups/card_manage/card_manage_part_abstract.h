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
    /// Builds the contents as the part is made; nothing here.
    void init() override {}
    /// True at the first show only.
    bool reset() override { return !std::exchange(did_reset_, true); }
    bool add_event() override { return atlas_part::add_event(); }
    bool remove_event() override { return atlas_part::remove_event(); }

public:
    /// Hears its events once, runs `reset` and shows itself.
    bool show() override { return atlas_part::show(); }
    /// Stops hearing its events and hides itself.
    bool hide() override { return atlas_part::hide(); }

protected:
    /// Stops hearing its events and lets go of the atlas.
    void on_dispose() override { atlas_part::on_dispose(); }

private:
    bool& event_flag() override { return did_add_event_; }

    bool did_add_event_ = false;
    bool did_reset_ = false;
};

} // namespace packbound::ui::popups::card_manage
