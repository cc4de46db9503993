#pragma once

#include "game/common_lib/state/state_machine.h"
#include "game/stages/login/loading_gauge.h"

#include <optional>

namespace packbound::stages::login {

class stage_login;

/// A step of the login, run by the login screen.
using login_step = state<stage_login>;

/// What every step does first on entering: it sets the gauge's level, if it names one, and tells its name in debug
/// builds.
void report_enter(const char* in_name, std::optional<loading_gauge::level> in_level);
/// Whether the game server may be asked: it is in use and the device has a network.
bool is_online();
/// Ends a step that waits for the session, with the session's event.
void finish(const engine::event<>& in_end);
/// Goes offline, then ends the step.
void finish_offline(const engine::event<>& in_end);

} // namespace packbound::stages::login
