#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/util/position.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"
#include "game/stages/ingame_abstract/state/go_to_next_state.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/walk_back_state.h"

// From the last wave to the result and on to the next run, in the order in which the states follow each other.
namespace packbound::stages::game::state::result {

/// The team has fallen: the revival is offered.
class state_stage_fail : public stage_fail_abstract, public engine::singleton<state_stage_fail> {
    bool owns(stage_ingame_abstract* in_stage) const override { return battle::field_states::owns(in_stage); }
};

/// Grants the run while the team lines up.
class state_stage_clear : public timed_state, public engine::singleton<state_stage_clear> {
public:
    /// Pays the run and records the clear; false, with nothing granted, for a run cleared too fast to be believed.
    static bool clear_stage(stage_ingame_abstract* in_stage, bool in_is_boss_stage);
    /// The hero's place in the result line; none without a hero.
    static std::optional<position> get_hero_base_pos(const obj::hero::hero* in_hero);

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double planned_length(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;

    double velocity_ = 0;
};

/// The approach's speed and the speed it loses a second, its clock, its distances, then what it has done on the way.
struct approach_fields {
    double velocity_ = 0;
    double deceleration_ = 0;
    double total_time_ = 0;
    double duration_ = 0;
    double total_move_ = 0;
    double total_distance_ = 0;
    bool has_reward_ = false;
    once hide_ui_;
    once open_door_;
};

/// The clearing scrolls in, and stops short where a chest stands in the way.
class state_go_to_result : public timed_fields_of<timed_state_base, approach_fields>,
                           public engine::singleton<state_go_to_result> {
public:
    /// Plans the approach over that many seconds, 0 for four at the saved game speed, over the distance of the last
    /// visit. True.
    bool set_velocity(double in_duration = 0);
    double velocity() const { return velocity_; }
    double remain_distance() const { return total_distance_ - total_move_; }
    /// Where the clearing's strip starts as the approach begins.
    static double calc_result_distance();

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    // Its entry sets its length among its other values.
    bool sets_length_in_begin() const override { return true; }
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The rewards fly out of the chest.
class state_show_reward : public battle_state, public engine::singleton<state_show_reward> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};

/// The player may pick the rewards up, and look at each; what is left after a while is gathered.
class state_take_reward : public battle_state, public engine::singleton<state_take_reward> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
};

/// The last steps, past the chest. They always take as long: only their clock is kept.
class state_go_to_result_after_reward : public timed_state_base,
                                        public engine::singleton<state_go_to_result_after_reward> {
public:
    /// How far short of the result the chest stands.
    static constexpr double DISTANCE = 200;

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    double duration_field() const override;
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    double velocity_ = 0;
    /// Speed lost a second.
    double deceleration_ = 0;
    double total_time_ = 0;
    double distance_ = 0;
};

/// Waits behind the result popup; the clear has paid and recorded the run.
class state_result : public battle_state, public engine::singleton<state_result> {
public:
    /// A pet's place in the result line below the hero; none without the hero's place.
    static std::optional<position> get_pet_base_pos(std::optional<position> in_hero_pos, int in_slot);
    /// Makes the fallen pets of the team again for the result; false without a pet list.
    static bool revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets);
    /// Calms every pet and walks the revived ones up from below the screen; false without hero or pet list.
    static bool refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                                    const std::vector<int>& in_revived_indexes);

private:
    void enter(stage_ingame_abstract* in_stage) override;
};

/// What the field's scenery does as the team walks on: the gateway, its door and the next stage's intro past it.
struct field_way {
    static bool owns(stage_ingame_abstract* in_stage) { return battle::field_states::owns(in_stage); }
    static void show_way(stage_ingame_abstract* in_stage);
    static void scroll_way(stage_ingame_abstract* in_stage, double in_step);
    static void open_door(stage_ingame_abstract* in_stage);
    static void leave_way(stage_ingame_abstract* in_stage);
};

/// The team walks on through the next gateway.
class state_go_to_next : public go_to_next_of<field_way>, public engine::singleton<state_go_to_next> {};

/// The team turns round and walks back down, to play the stage again.
class state_go_to_retry : public walk_back_of<field_way>, public engine::singleton<state_go_to_retry> {};

} // namespace packbound::stages::game::state::result
