#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/util/position.h"
#include "game/stages/infinite_bridge/state/idle_states.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"
#include "game/stages/ingame_abstract/state/go_to_next_state.h"
#include "game/stages/ingame_abstract/state/walk_back_state.h"
#include "game/stages/ingame_abstract/util/result_places.h"

#include <optional>
#include <vector>

// From the last wave of a floor to the start of the next.
namespace packbound::stages::infinite_bridge {

namespace state::result {

/// Grants the floor and counts it, while the party lines up.
class state_stage_clear : public timed_state, public engine::singleton<state_stage_clear> {
public:
    /// Takes the floor's gains, submits the floor, raises the current floor and counts the clear; always true.
    bool clear_stage(stage_ingame_abstract* in_stage);
    /// Raises a fallen hero and walks the party to its lines within the duration; false without a hero.
    bool reset_character(stage_ingame_abstract* in_stage, double in_duration);
    static std::optional<position> get_hero_base_pos(const obj::hero::hero* in_hero);

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
    double planned_length(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    bool counts_time_before_step() const override { return false; }
    void finish(stage_ingame_abstract* in_stage) override;

    /// The bridge goes on at the speed with which the walk into the room will start.
    double vel_ = 0;
};

/// The floor's room scrolls in and stops.
class state_go_to_result : public battle_state, public engine::singleton<state_go_to_result> {
public:
    static constexpr double DURATION = 4;
    static constexpr double HIDE_GAME_UI_DISTANCE = 200;
    static constexpr double DOOR_OPEN_DISTANCE = 300;
    /// The room's walk; the plan covers 430 more, the room's own depth, over the same seconds.
    static constexpr double DISTANCE = 1600;

    /// Plans a walk that slows evenly to 100 over the duration, or over 4 seconds stretched by the speed factor
    /// when none is given; always true.
    bool set_velocity(double in_duration = 0);
    double velocity() const { return velocity_; }
    double remain_distance() const { return total_distance_ - total_move_; }
    /// Where the room stands as the walk begins, far above the screen.
    static double calc_result_distance();

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    // The speed and its change a second, the time spent and the walk's length, and how much of it is behind.
    double velocity_ = 0;
    double accel_ = 0;
    double total_time_ = 0;
    double duration_ = 0;
    double total_move_ = 0;
    double total_distance_ = 0;
    once did_hide_game_ui_;
    once did_door_open_;
};

/// Waits behind the result popup; the clear has granted everything it shows.
class state_result : public battle_state, public engine::singleton<state_result> {
public:
    // The floor's result line, as the campaign's: the bridge keeps the same places and the same revival.
    static std::optional<position> get_pet_base_pos(std::optional<position> in_hero_pos, int in_slot) {
        if (!in_hero_pos) return std::nullopt;
        return result_places::get_pet_base_pos(*in_hero_pos, in_slot);
    }
    static bool revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets) {
        return result_places::revival_pet(in_hero, in_pets, engine::easing::linear);
    }
    static bool refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                                    const std::vector<int>& in_revived) {
        return result_places::refresh_revival_pet(in_hero, in_pets, in_revived, engine::easing::linear);
    }

private:
    void enter(stage_ingame_abstract* in_stage) override;
};

/// What the bridge's scenery does as the party walks on: the result strip, the gateway and its door.
struct gate_way {
    static bool owns(stage_ingame_abstract* in_stage) { return is_bridge_stage(in_stage); }
    static void show_way(stage_ingame_abstract* in_stage);
    static void scroll_way(stage_ingame_abstract* in_stage, double in_step);
    static void open_door(stage_ingame_abstract* in_stage);
    static void leave_way(stage_ingame_abstract* /*in_stage*/) {}
};

/// The party walks on through the gateway to the next floor.
class state_go_to_next : public go_to_next_of<gate_way>, public engine::singleton<state_go_to_next> {};

/// Kept ready for a floor played again from the walk-in; nothing leads here yet.
class state_go_to_retry : public walk_back_of<gate_way>, public engine::singleton<state_go_to_retry> {};
} // namespace state::result
using namespace state::result;

} // namespace packbound::stages::infinite_bridge
