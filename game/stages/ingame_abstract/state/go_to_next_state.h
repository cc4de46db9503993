#pragma once

#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages {

namespace walk_on {

/// The hero's running line, where the way starts to scroll.
double hero_line(stage_ingame_abstract* in_stage);
/// The team turns its backs and walks at the fast rate.
void turn_to_walk(stage_ingame_abstract* in_stage);
/// Music, then the speed of a walk.
void announce_walk();
/// One step of the team up to its lines; false once the hero stands on its line.
bool steps_to_line(stage_ingame_abstract* in_stage, double in_hero_line, double in_step);
/// The stage idles, and the next run starts.
void start_next(stage_ingame_abstract* in_stage);
void show_pet_gauges(stage_ingame_abstract* in_stage);

} // namespace walk_on

/// The team walks on from the result through the gateway, whose door opens on the way, and the next run starts.
/// `Way` holds, as static functions, what a stage's scenery does on the way: `owns` (a mode's state does nothing on
/// another mode's stage), `show_way` (the gateway and whatever lies past it, ahead of the team), `scroll_way`,
/// `open_door` and `leave_way`.
template <class Way> class go_to_next_of : public battle_state {
public:
    /// How far the way scrolls once the hero has reached its line, and where on it the door opens.
    static constexpr double DISTANCE = 1300;
    static constexpr double DOOR_OPEN_DISTANCE = 500;

    void enter(stage_ingame_abstract* in_stage) final {
        if (!Way::owns(in_stage)) return;
        vel_ = RUN_VEL * 1.3;
        move_dist_ = 0;
        hero_dest_y_ = walk_on::hero_line(in_stage);
        did_door_open_ = false;
        walk_on::turn_to_walk(in_stage);
        Way::show_way(in_stage);
        walk_on::announce_walk();
    }

    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) final {
        if (!Way::owns(in_stage)) return;
        const double step = vel_ * in_elapsed_time;
        if (walk_on::steps_to_line(in_stage, hero_dest_y_, step)) return;
        Way::scroll_way(in_stage, step);
        move_dist_ += step;
        if (!did_door_open_ && move_dist_ >= DOOR_OPEN_DISTANCE) {
            did_door_open_ = true;
            Way::open_door(in_stage);
        }
        if (move_dist_ < DISTANCE) return;
        walk_on::start_next(in_stage);
    }

    void exit(stage_ingame_abstract* in_stage) final {
        if (!Way::owns(in_stage)) return;
        Way::leave_way(in_stage);
        walk_on::show_pet_gauges(in_stage);
    }

private:
    double vel_ = 0;
    double move_dist_ = 0;
    double hero_dest_y_ = 0;
    bool did_door_open_ = false;
};

} // namespace packbound::stages
