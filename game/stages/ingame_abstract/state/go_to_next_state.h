#pragma once

#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages {

/// The team walks on from the result through the gateway, whose door opens on the way, and the next run starts.
/// Each stage names its own and says how its scenery shows and scrolls the way.
class go_to_next_state : public battle_state {
public:
    /// How far the way scrolls once the hero has reached its line, and where on it the door opens.
    static constexpr double DISTANCE = 1300;
    static constexpr double DOOR_OPEN_DISTANCE = 500;

    void enter(stage_ingame_abstract* in_stage) final;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) final;
    void exit(stage_ingame_abstract* in_stage) final;

protected:
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }
    /// Puts the gateway, and whatever lies past it, ahead of the team.
    virtual void show_way(stage_ingame_abstract* in_stage) = 0;
    virtual void scroll_way(stage_ingame_abstract* in_stage, double in_step) = 0;
    virtual void open_door(stage_ingame_abstract* in_stage) = 0;
    virtual void leave_way(stage_ingame_abstract* /*in_stage*/) {}

private:
    double vel_ = 0;
    double move_dist_ = 0;
    double hero_dest_y_ = 0;
    bool did_door_open_ = false;
};

} // namespace packbound::stages
