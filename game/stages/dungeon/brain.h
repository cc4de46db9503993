/*
 * Translates between the battle code's questions and orders and the dungeon's concrete states. The
 * is_ methods compare the current state with a fixed list, and the set_ methods change to one
 * state each. The controller steers by these answers, so a state's place in a list decides which
 * events it reacts to.
 */
#pragma once

#include "game/stages/dungeon/game_data.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"

namespace packbound::stages::dungeon {

/// Says which of the dungeon's states mean what to the shared battle code.
class brain : public brain_abstract {
public:
    explicit brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

    // The controller's start_game refuses to run while this holds, so an entrance state left out
    // of the list could be started over halfway.
    bool is_ready_mode() const override { return is_in<state_intro, state_intro_run, state_intro_run_gate>(*this); }
    bool is_battle_mode() const override { return is_in<state_battle>(*this); }
    // The revival wait and both endings count as well as the result itself, so the original speed
    // applies from the party's fall onwards.
    bool is_result_mode() const override {
        return is_in<state_result, state_revival_wait, state_dungeon_clear, state_dungeon_fail>(*this);
    }
    bool is_idle_mode() const override { return is_in<state_idle>(*this); }
    bool is_origin_speed_mode() const override { return is_idle_mode() || is_result_mode(); }
    bool is_change_mode_ready_mode() const override { return is_in<state_change_mode_ready>(*this); }
    int get_take_reward_mode_type() const override {
        return is_in<state_intro_item_take>(*this) ? game_enum::TAKE_REWARD_MODE_TYPE_ALL
                                                   : game_enum::TAKE_REWARD_MODE_TYPE_NONE;
    }

    bool set_start_game_state() override { return change_to<state_intro>(*this); }
    bool set_battle_state() override { return change_to<state_battle>(*this); }
    bool set_monster_appear_state() override { return change_to<state_monster_appear>(*this); }
    bool set_change_mode_ready_state() override { return change_to<state_change_mode_ready>(*this); }
    bool set_idle_state() override { return change_to<state_idle>(*this); }
    bool set_ready_battle_boss_stage_state() override { return change_to<state_enter_boss_stage>(*this); }

protected:
    void init_game_data() override { game_data_ = engine::make<dungeon::game_data>(); }
};

} // namespace packbound::stages::dungeon
