/*
 * Answers the shared battle code's questions about the run by comparing the current state with
 * groups of the mode's states, and turns its requests into state changes. Nothing is stored here
 * about the phase, so the state machine alone decides the answers. The states come in through
 * `Mode`, so one template serves any mode that names them all.
 */
#pragma once

#include "game/stages/boss_dungeon/act_game_data.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/state/states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"

namespace packbound::stages::boss_dungeon {

/// Says which states of a ten-act run mean what to the shared battle code, the mode's own states that `Mode` names.
template <class Mode> class act_brain : public brain_abstract {
public:
    explicit act_brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

    bool is_ready_mode() const override {
        return is_in<typename Mode::state_intro, typename Mode::state_intro_title_show,
                     typename Mode::state_intro_item_take>(*this);
    }
    // The controller's handling of loaded monsters stops while this holds, so a group loaded in
    // mid-battle changes no state.
    bool is_battle_mode() const override { return is_in<typename Mode::state_battle>(*this); }
    // Waiting for a revival counts as a result too, so the controller's step to the next run is
    // open from there as well.
    bool is_result_mode() const override {
        return is_in<typename Mode::state_result, typename Mode::state_revival_wait, typename Mode::state_dungeon_clear,
                     typename Mode::state_dungeon_fail>(*this);
    }
    bool is_idle_mode() const override { return is_in<typename Mode::state_idle>(*this); }
    // Leaves out the battle, and also states in none of these groups, such as the monsters'
    // appearance.
    bool is_origin_speed_mode() const override { return is_idle_mode() || is_ready_mode() || is_result_mode(); }
    bool is_change_mode_ready_mode() const override { return is_in<typename Mode::state_change_mode_ready>(*this); }
    int get_take_reward_mode_type() const override {
        return is_in<typename Mode::state_intro_item_take>(*this) ? game_enum::TAKE_REWARD_MODE_TYPE_ALL
                                                                  : game_enum::TAKE_REWARD_MODE_TYPE_NONE;
    }

    bool set_start_game_state() override { return change_to<typename Mode::state_intro_title_show>(*this); }
    bool set_battle_state() override { return change_to<typename Mode::state_battle>(*this); }
    bool set_monster_appear_state() override { return change_to<typename Mode::state_monster_appear>(*this); }
    bool set_change_mode_ready_state() override { return change_to<typename Mode::state_change_mode_ready>(*this); }
    bool set_idle_state() override { return change_to<typename Mode::state_idle>(*this); }
};

/// The boss dungeon's brain, which makes the run's record.
class brain : public act_brain<states> {
public:
    using act_brain::act_brain;

protected:
    void init_game_data() override { game_data_ = engine::make<boss_dungeon::game_data>(); }
};

} // namespace packbound::stages::boss_dungeon
