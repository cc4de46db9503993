/*
 * Holds what the login steps share: reporting their start, asking whether the server may be used,
 * and ending through a session event instead of changing state themselves.
 */
#include "game/stages/login/state/login_state.h"

#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_manager.h"

namespace packbound::stages::login {

using logic::Session;

void report_enter(const char* in_name, std::optional<loading_gauge::level> in_level) {
    game_manager& hub = game_manager::getInstance();
    if (in_level) hub.dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, static_cast<int>(*in_level));
    hub.dispatch_debug_msg(std::string(in_name) + " enter");
}

bool is_online() { return conf::use_server() && Session::getInstance().is_network_enable(); }

void finish(const engine::event<>& in_end) { Session::getInstance().dispatch_event(in_end); }

void finish_offline(const engine::event<>& in_end) {
    // Set before the event, so the step it leads to already finds the network disabled.
    Session::getInstance().set_network_disable(true);
    finish(in_end);
}

} // namespace packbound::stages::login
