#include "game/stages/login/state/login_state.h"

#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_manager.h"

namespace packbound::stages::login {

using logic::Session;

// A step acts only for the login screen that runs it.
void login_state::enter(stage_login* in_owner) {
    if (!in_owner) return;
    game_manager& hub = game_manager::getInstance();
    if (level_) hub.dispatch_event(game_enum::EVENT_SET_LOADING_LEVEL, static_cast<int>(*level_));
    hub.dispatch_debug_msg(std::string(name_) + " enter");
    begin();
}

void waiting_state::enter(stage_login* in_owner) {
    if (!in_owner) return;
    total_time_ = 0;
    login_state::enter(in_owner);
}

void waiting_state::execute(stage_login* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    total_time_ += in_elapsed_time;
    if (total_time_ >= limit_sec_) time_out();
}

bool request_state::is_online() { return conf::use_server() && Session::getInstance().is_network_enable(); }

void request_state::finish() const { Session::getInstance().dispatch_event(end_); }

void request_state::time_out() {
    Session::getInstance().set_network_disable(true);
    finish();
}

} // namespace packbound::stages::login
