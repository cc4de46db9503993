/*
 * Start-up runs as a chain of callbacks: the first joining leads to load_fonts, and the fonts'
 * completion event leads to on_fonts_loaded.
 */
#include "game/vexel_main.h"

#include "game/common_lib/font/font_manager.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/popup/popup_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

void vexel_main::init() { kit::on_first_joining(this, {this, &vexel_main::load_fonts}); }

// Turning touch off passes at once; turning it on is ignored while a popup shows, so the caller
// has to ask again afterwards.
void vexel_main::set_touchable(bool in_touchable) {
    if (!in_touchable || ui::popup::popup_manager::getInstance().showing_popup_count() == 0)
        sprite::set_touchable(in_touchable);
}

void vexel_main::load_fonts() {
    add_child(&layer_manager::getInstance());
    game_manager::getInstance().set_vexel_root(this);

    font_manager& faces = font_manager::getInstance();
    // Subscribed before init, so that a completion sent during that call is not missed.
    faces.add_event_listener(font_manager::EVENT_COMPLETE_LOAD, this, &vexel_main::on_fonts_loaded);
    faces.init();
}

void vexel_main::on_fonts_loaded() {
    // Stops a later completion event from initialising the game a second time.
    font_manager::getInstance().remove_event_listeners(this);
    game_manager& game = game_manager::getInstance();
    game.init();
    // A stage subscribes only once its contents are in, after this, so stages read the time of the current frame.
    add_event_listener(engine::ENTER_FRAME, &game, &game_manager::update_fps);
}

} // namespace packbound
