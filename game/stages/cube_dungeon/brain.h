#pragma once

#include "game/contents/cube_dungeon/logic/data/local_data.h"
#include "game/stages/cube_dungeon/game_data.h"
#include "game/stages/cube_dungeon/state/cube_dungeon_states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"

namespace packbound::stages::cube_dungeon {

/// Reads the dungeons' table for the stage, and tells shared code which of the mode's states mean what.
class brain : public brain_abstract {
public:
    explicit brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

    /// Null without that row.
    const contents::cube_dungeon::logic::data::cube_dungeon_data* get_dungeon_data(int in_index) const {
        return in_index < 0 || !table_ ? nullptr : table_->get_data_using_index(in_index);
    }

    bool is_ready_mode() const override {
        return is_in<cube_dungeon::state::intro::state_intro, cube_dungeon::state::intro::state_intro_title_show>(
            *this);
    }
    bool is_battle_mode() const override { return is_in<cube_dungeon::state::battle::state_battle>(*this); }
    bool is_result_mode() const override {
        return is_in<cube_dungeon::state::result::state_result, cube_dungeon::state::battle::state_revival_wait,
                     cube_dungeon::state::result::state_dungeon_clear, cube_dungeon::state::result::state_dungeon_fail>(
            *this);
    }
    bool is_idle_mode() const override { return is_in<cube_dungeon::state::state_idle>(*this); }
    bool is_origin_speed_mode() const override { return is_idle_mode() || is_ready_mode() || is_result_mode(); }
    bool is_change_mode_ready_mode() const override {
        return is_in<cube_dungeon::state::battle::state_change_mode_ready>(*this);
    }

    bool set_start_game_state() override {
        return change_to<cube_dungeon::state::intro::state_intro_title_show>(*this);
    }
    bool set_battle_state() override { return change_to<cube_dungeon::state::battle::state_battle>(*this); }
    bool set_monster_appear_state() override {
        return change_to<cube_dungeon::state::battle::state_monster_appear>(*this);
    }
    bool set_change_mode_ready_state() override {
        return change_to<cube_dungeon::state::battle::state_change_mode_ready>(*this);
    }
    bool set_idle_state() override { return change_to<cube_dungeon::state::state_idle>(*this); }

    /// Sent once the table has been read, or has failed to be; never inside the brain's making.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    /// Lets go of the table and its listeners first, then of the states and the run data.
    bool clear() override;

protected:
    void init() override;

private:
    engine::ref<contents::cube_dungeon::logic::data::local_data> table_;

protected:
    void init_game_data() override { game_data_ = engine::make<cube_dungeon::game_data>(); }
};

} // namespace packbound::stages::cube_dungeon
