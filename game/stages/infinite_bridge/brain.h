#pragma once

#include <optional>

#include "game/logic/infinite_bridge/reward_data/local_data.h"
#include "game/stages/infinite_bridge/game_data.h"
#include "game/stages/infinite_bridge/info/monster_appear_info.h"
#include "game/stages/infinite_bridge/state/battle/battle_states.h"
#include "game/stages/infinite_bridge/state/intro/intro_states.h"
#include "game/stages/infinite_bridge/state/rebirth/rebirth_states.h"
#include "game/stages/infinite_bridge/state/result/result_states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"

namespace packbound::stages::infinite_bridge {

/// Says which of the bridge's states mean what to the shared battle code, and keeps the tables that its floors draw
/// from.
class brain : public brain_abstract {
public:
    /// The reward table has answered, whether it could be read or not.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    explicit brain(stage_ingame_abstract* in_stage);

    bool is_ready_mode() const override {
        return is_in<state_intro, state_intro_title_show, state_intro_appear>(*this);
    }
    bool is_battle_mode() const override { return is_in<state_battle, state_rebirth_battle>(*this); }
    bool is_result_mode() const override {
        return is_in<state_result, state_stage_clear, state_stage_fail, state_rebirth_result, state_rebirth_clear,
                     state_rebirth_fail, state_go_to_retry>(*this);
    }
    bool is_idle_mode() const override { return is_in<state_idle>(*this); }
    bool is_origin_speed_mode() const override { return is_ready_mode() || is_result_mode() || is_idle_mode(); }
    bool is_change_mode_ready_mode() const override { return is_in<state_change_mode_ready>(*this); }
    bool is_rebirth_mode() const {
        return is_in<state_rebirth_change_bg, state_rebirth_intro, state_rebirth_intro_move_back,
                     state_rebirth_keeper_make, state_rebirth_keeper_appear, state_rebirth_ready, state_rebirth_battle,
                     state_rebirth_fail, state_rebirth_clear, state_rebirth_result>(*this);
    }

    bool set_start_game_state() override { return change_to<state_intro_appear>(*this); }
    bool set_battle_state() override { return change_to<state_battle>(*this); }
    bool set_monster_appear_state() override { return change_to<state_monster_appear>(*this); }
    bool set_change_mode_ready_state() override { return change_to<state_change_mode_ready>(*this); }
    bool set_idle_state() override { return change_to<state_idle>(*this); }

    /// The keeper's pieces open their detail when touched.
    int get_take_reward_mode_type() const override {
        return is_in<state_rebirth_clear>(*this) ? game_enum::TAKE_REWARD_MODE_TYPE_MIN
                                                 : game_enum::TAKE_REWARD_MODE_TYPE_NONE;
    }

    /// Forgets the appearance lists and the reward table, then the states and the run.
    bool clear() override;

    /// Null once cleared.
    const infinite_bridge::monster_appear_info_list* monster_appear_info_list() const {
        return monster_appear_info_list_ ? &*monster_appear_info_list_ : nullptr;
    }
    /// Null once cleared.
    const logic::infinite_bridge::reward_data::local_data* reward_data() const { return reward_data_.get(); }

private:
    void init() override;

    /// Made with the brain, after its run data.
    std::optional<infinite_bridge::monster_appear_info_list> monster_appear_info_list_;
    engine::ref<logic::infinite_bridge::reward_data::local_data> reward_data_;

protected:
    void init_game_data() override { game_data_ = engine::make<infinite_bridge::game_data>(); }
};

} // namespace packbound::stages::infinite_bridge
