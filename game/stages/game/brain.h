/*
 * Translates between the shared battle code and the campaign's state classes. The questions test
 * whether the current state is among the named classes, and the commands ask for a change to one
 * of them. This class stores no mode of its own, so a new state has to be added to each question
 * it should answer. The controller relies on these answers to decide which requests it takes.
 */
#pragma once

#include "game/stages/game/game_data.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/game/state/boss_stage/boss_stage_states.h"
#include "game/stages/game/state/intro/intro_states.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/game/state/state_run.h"
#include "game/stages/ingame_abstract/brain_abstract.h"

namespace packbound::stages::game {

/// Says which of the campaign's states mean what to the shared battle code.
class brain : public brain_abstract {
public:
    explicit brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

    bool is_ready_mode() const override { return is_in<state::state_run>(*this); }
    bool is_battle_mode() const override { return is_in<state::battle::state_battle>(*this); }
    // The controller takes a retry or a next stage only while this holds, so a state added here
    // also opens both of those.
    bool is_result_mode() const override {
        return is_in<state::result::state_result, state::result::state_show_reward, state::result::state_stage_clear,
                     state::result::state_stage_fail, state::result::state_take_reward,
                     state::result::state_go_to_result_after_reward, state::result::state_go_to_retry>(*this);
    }
    // A failed run answers yes here and to is_result_mode alike, as state_stage_fail is in both
    // lists.
    bool is_result_fail_mode() const override { return is_in<state::result::state_stage_fail>(*this); }
    bool is_idle_mode() const override { return is_in<state::state_idle>(*this); }
    bool is_monster_hiding_mode() const override { return is_in<state::battle::state_monster_hiding>(*this); }
    bool is_change_mode_ready_mode() const override { return is_in<state::battle::state_change_mode_ready>(*this); }
    bool is_origin_speed_mode() const override { return is_idle_mode() || is_result_mode(); }
    // The other result states give NONE too, although state_take_reward itself also counts as a
    // result.
    int get_take_reward_mode_type() const override {
        return is_in<state::result::state_take_reward>(*this) ? game_enum::TAKE_REWARD_MODE_TYPE_MIN
                                                              : game_enum::TAKE_REWARD_MODE_TYPE_NONE;
    }

    bool set_start_game_state() override { return change_to<state::intro::state_intro>(*this); }
    bool set_battle_state() override { return change_to<state::battle::state_battle>(*this); }
    bool set_ready_battle_boss_stage_state() override {
        return change_to<state::boss_stage::state_run_boss_stage>(*this);
    }
    bool set_monster_appear_state() override { return change_to<state::battle::state_monster_appear>(*this); }
    bool set_change_mode_ready_state() override { return change_to<state::battle::state_change_mode_ready>(*this); }
    bool set_idle_state() override { return change_to<state::state_idle>(*this); }

protected:
    // The controller reads the boss phase, the rewards and the consecutive start from this
    // campaign data.
    void init_game_data() override { game_data_ = engine::make<game::game_data>(); }
};

} // namespace packbound::stages::game
