#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/util/position.h"
#include "game/stages/infinite_bridge/state/idle_states.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

#include <optional>

// From the bridge's gate to the first wave of a floor.
namespace packbound::stages::infinite_bridge {

namespace state::intro {

/// The party walks up into the room where the visit begins.
class state_intro_appear : public battle_state, public engine::singleton<state_intro_appear> {
public:
    /// The hero's pace up the screen, in real units a second.
    static constexpr double VEL = -200;

    /// Where the room stands while the party walks in: a little above the screen's middle.
    static double calc_result_distance();
    /// The hero's line in the middle of the screen; none without a hero.
    static std::optional<position> get_hero_base_pos(const obj::hero::hero* in_hero);

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double dest_y_ = 0;
};

/// The bridge's name comes up, and the lobby follows.
class state_intro_title_show : public timed_state_base, public engine::singleton<state_intro_title_show> {
public:
    static constexpr double DURATION = 2.5;
    static constexpr double TITLE_SHOW_DELAY = 1;

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;

    // The title always takes as long: only its clock is kept.
    double duration_field() const override { return DURATION; }
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    double total_time_ = 0;
    once did_show_title_;
};

/// The lobby is open; its events lead on.
class state_intro : public battle_state, public engine::singleton<state_intro> {
    void enter(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The party runs out of the room and on up the bridge to the first wave.
class state_intro_run : public battle_state, public engine::singleton<state_intro_run> {
public:
    /// Stage seconds, at speed 1, before the team is sent to its homes.
    static constexpr double REFRESH_POS_TIME = 0.8;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double hero_dest_y_ = 0;
    double total_time_ = 0;
    bool did_refresh_pos_ = false;
    bool did_arrive_ = false;
    double vel_ = RUN_VEL;
    double time_refresh_pos_ = 0;
    double distance_ = 0;
    double move_distance_ = 0;
};
} // namespace state::intro
using namespace state::intro;

} // namespace packbound::stages::infinite_bridge
