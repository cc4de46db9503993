/*
 * Gives the answers a device falls back on: the stage's own full-screen size, or 0 without a
 * stage, and the hub event telling the game that the extensions are ready.
 */
#include "game/handler/ane_handler_abstract.h"

#include "engine/device/screen.h"
#include "game/logic/game/game_manager.h"

namespace packbound::handler {

double ane_handler_abstract::full_screen_width_get(const engine::device::screen* in_stage) const {
    return in_stage ? in_stage->full_screen_width() : 0;
}

double ane_handler_abstract::full_screen_height_get(const engine::device::screen* in_stage) const {
    return in_stage ? in_stage->full_screen_height() : 0;
}

void ane_handler_abstract::init_complete() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_ANE_INIT_COMPLETE);
}

} // namespace packbound::handler
