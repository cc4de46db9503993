#pragma once

#include "game/logic/enums.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages {

namespace walk_back {

/// The team faces the viewer.
void turn_to_walk(stage_ingame_abstract* in_stage);
/// The stage idles and asks for its start again.
void start_again(stage_ingame_abstract* in_stage);

} // namespace walk_back

/// The team turns round and walks back down a screen's height, then the stage idles and asks for its start again.
/// `Way::owns` tells the stages it acts on; each stage names its own, so that its brain can tell it among its result
/// states.
template <class Way> class walk_back_of : public battle_state {
protected:
    void enter(stage_ingame_abstract* in_stage) override {
        if (!Way::owns(in_stage)) return;
        distance_ = enums::HEIGHT();
        move_dist_ = 0;
        vel_ = RUN_VEL * 1.3;
        walk_back::turn_to_walk(in_stage);
    }

    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override {
        if (!Way::owns(in_stage)) return;
        const double step = vel_ * in_elapsed_time;
        move_team(in_stage, step);
        move_dist_ += step;
        if (move_dist_ < distance_) return;
        walk_back::start_again(in_stage);
    }

private:
    double distance_ = 0;
    double move_dist_ = 0;
    double vel_ = 0;
};

} // namespace packbound::stages
