#pragma once

#include "game/stages/login/state/login_state.h"

namespace packbound::stages::login {

/// The last state of the login. One step a frame, it puts the saves in order, asks the server for the ban flag and
/// the time, and leaves for the prologue or the hub.
class state_enter_game : public login_state, public engine::singleton<state_enter_game> {
public:
    state_enter_game() : login_state("state_enter_game", loading_gauge::LEVEL_ENTER_STAGE) {}

    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    void begin() override { current_step_ = 0; }
    /// Runs the current step and moves on to the next.
    void do_process();

    std::size_t current_step_ = 0;
};

} // namespace packbound::stages::login
