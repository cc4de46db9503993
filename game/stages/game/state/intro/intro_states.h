#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages::game::state::intro {

/// Puts the team on the start line below the screen, and hands over at once.
class state_intro : public battle_state, public engine::singleton<state_intro> {
public:
    /// Shifts the hero onto the start line and the pets with it, in any battle; false without a stage.
    static bool set_unit_pos(stage_ingame_abstract* in_stage);

private:
    void enter(stage_ingame_abstract* in_stage) override;
};

/// The team runs up onto the field, and on until the intro strip has scrolled away.
class state_intro_run : public battle_state, public engine::singleton<state_intro_run> {
public:
    /// Seconds at speed 1 before the floor's number shows, and before the team walks to its places.
    static constexpr double SHOW_GAME_START_UI_TIME = 0.7;
    static constexpr double REFRESH_POS_TIME = 0.8;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double hero_dest_y_ = 0;
    double total_time_ = 0;
    double show_game_start_ui_time_ = 0;
    double refresh_pos_time_ = 0;
    /// Units per elapsed second.
    double velocity_ = 0;
    once start_word_;
    once walk_home_;
    bool has_arrived_ = false;
};

} // namespace packbound::stages::game::state::intro
