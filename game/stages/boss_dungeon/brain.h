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
                     typename Mode::state_intro_item_take>();
    }
    bool is_battle_mode() const override { return is_in<typename Mode::state_battle>(); }
    bool is_result_mode() const override {
        return is_in<typename Mode::state_result, typename Mode::state_revival_wait, typename Mode::state_dungeon_clear,
                     typename Mode::state_dungeon_fail>();
    }
    bool is_idle_mode() const override { return is_in<typename Mode::state_idle>(); }
    bool is_origin_speed_mode() const override { return is_idle_mode() || is_ready_mode() || is_result_mode(); }
    bool is_change_mode_ready_mode() const override { return is_in<typename Mode::state_change_mode_ready>(); }
    int get_take_reward_mode_type() const override {
        return is_in<typename Mode::state_intro_item_take>() ? game_enum::TAKE_REWARD_MODE_TYPE_ALL
                                                             : game_enum::TAKE_REWARD_MODE_TYPE_NONE;
    }

    bool set_start_game_state() override { return change_to<typename Mode::state_intro_title_show>(); }
    bool set_battle_state() override { return change_to<typename Mode::state_battle>(); }
    bool set_monster_appear_state() override { return change_to<typename Mode::state_monster_appear>(); }
    bool set_change_mode_ready_state() override { return change_to<typename Mode::state_change_mode_ready>(); }
    bool set_idle_state() override { return change_to<typename Mode::state_idle>(); }
};

/// The boss dungeon's brain, which makes the run's record.
class brain : public act_brain<states> {
public:
    using act_brain::act_brain;

protected:
    void init_game_data() override { game_data_ = engine::make<boss_dungeon::game_data>(); }
};

} // namespace packbound::stages::boss_dungeon
