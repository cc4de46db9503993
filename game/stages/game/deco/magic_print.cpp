#include "game/stages/game/deco/magic_print.h"

#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages {

void magic_print::init() {
    set_touchable(false);
    deco_ = deco_util::init_deco(this, "kinemo/dungeon/magic_print", WIDTH / 2, HEIGHT / 2, {.play_after_init = false});
    deco_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, [this](decoration*, const std::string& in_name) {
        if (in_name == "hide") hide();
    });
    set_visible(false);
}

void magic_print::show() {
    deco_->show("normal", true);
    set_visible(true);
}

void magic_print::hide() {
    deco_->hide();
    set_visible(false);
}

void magic_print::ani_hide() { deco_->show("hide", true); }

} // namespace packbound::stages
