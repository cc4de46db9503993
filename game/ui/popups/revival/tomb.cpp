/*
 * Shows the tombstone's skeleton and turns the end of its rebirth animation into the event on
 * which the revival screen hides and revives.
 */
#include "game/ui/popups/revival/tomb.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::ui::popups::revival {

namespace {
constexpr engine::point DECO_PLACE{-9, 38};
}

void tomb::init() {
    deco_ = deco_util::init_deco(this, "kinemo/game_ui/revival_tombstone", "revival_tombstone", DECO_PLACE.x,
                                 DECO_PLACE.y, false);
    deco_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, [this](decoration*, const std::string& in_name) {
        // Without the name check, another animation's end would set off the revival too.
        if (in_name == ANI_REBIRTH) dispatch_event(EVENT_REVIVAL_ANI_END);
    });
}

void tomb::show(double in_x, double in_y) {
    set_position(in_x, in_y);
    set_visible(true);
    deco_->show(ANI_NORMAL);
}

void tomb::hide() {
    deco_->hide();
    set_visible(false);
}

void tomb::on_dispose() {
    // The listener goes while `deco_` still points at the skeleton.
    if (deco_) deco_->remove_event_listeners(this);
    deco_ = deco_util::clear_deco(deco_);
    sprite::on_dispose();
}

} // namespace packbound::ui::popups::revival
