#pragma once

#include "game/stages/login/state/login_state.h"

namespace packbound::stages::login {

/// The last state of the login. One step a frame, it puts the saves in order, asks the server for the ban flag and
/// the time, and leaves for the prologue or the hub.
class state_enter_game : public login_step, public engine::singleton<state_enter_game> {
public:
    void enter(stage_login* in_owner) override;
    void execute(stage_login* in_owner, double in_elapsed_time) override;

private:
    /// Runs the current step.
    void do_process();

    int current_step_ = 0;
};

} // namespace packbound::stages::login
