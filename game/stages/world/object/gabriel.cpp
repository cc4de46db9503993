/*
 * Shows and hides a decorative figure that is built the first time the sprite joins the screen.
 */
#include "game/stages/world/object/gabriel.h"

#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages {

void gabriel::init() { kit::on_first_joining(this, {this, &gabriel::build}); }

void gabriel::build() {
    deco_ = deco_util::init_deco(this, "kinemo/worldmap/obj/gabriel", "gabriel", 0, 0, false);
    dispatch_event(EVENT_LOADED);
}

void gabriel::show() {
    // No decoration exists before build, so an earlier call only sets the sprite's visibility.
    if (deco_) deco_->show();
    set_visible(true);
}

void gabriel::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
}

} // namespace packbound::stages
