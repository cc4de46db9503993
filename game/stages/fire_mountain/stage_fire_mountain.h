#pragma once

#include "game/stages/boss_dungeon/brain.h"
#include "game/stages/boss_dungeon/controller.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/fire_mountain/state/states.h"

namespace packbound::contents::fire_mountain::logic::data {
class local_data;
class fire_mountain_data;
} // namespace packbound::contents::fire_mountain::logic::data

namespace packbound::stages::fire_mountain {

class game_data;

/// The fire mountain's rules for the ten-act stage.
extern const boss_dungeon::act_mode FIRE_MOUNTAIN;

/// Says which of the fire mountain's own states mean what to the shared battle code, and reads its table for the
/// visit.
class brain : public boss_dungeon::act_brain<states> {
public:
    /// Sent once the table has answered, a turn after the read, whether or not it could be read.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    explicit brain(stage_ingame_abstract* in_stage);

protected:
    /// Starts the read of the table.
    void init() override;

public:
    /// Also lets go of the table.
    bool clear() override;
    /// The table's row that the runs of this visit play; null without the table or its row.
    const contents::fire_mountain::logic::data::fire_mountain_data* dungeon_data() const;

protected:
    void init_game_data() override;

private:
    void on_table_answered();

    engine::ref<contents::fire_mountain::logic::data::local_data> dungeon_data_;
};

/// The fire mountain's switchboard, into its own states; a run's end is reported nowhere.
class controller : public boss_dungeon::act_controller<states> {
public:
    using act_controller::act_controller;

    /// Sends nothing and records nothing; true.
    bool game_end(int /*in_clear_act*/, double /*in_gold*/, double /*in_ruby*/) { return true; }

protected:
    void init_util_reward() override;
};

/// The fire mountain: ten acts up a lava road, with its own row, fixed monster sets and rewards rolled ahead.
class stage_fire_mountain : public boss_dungeon::act_stage {
public:
    stage_fire_mountain() : act_stage(FIRE_MOUNTAIN, "stage_fire_mountain") {}
    /// The brain's run data, null without a brain.
    fire_mountain::game_data* game_data() const;

protected:
    void init_brain() override;
    void init_controller() override;
    engine::ref<boss_dungeon::scene::act_bg_scene> make_bg_scene() const override;
    engine::ref<boss_dungeon::scene::act_ui_scene> make_ui_scene() const override;
    engine::ref<boss_dungeon::scene::act_deco_btm_scene> make_deco_btm_scene() const override;
    engine::ref<boss_dungeon::scene::act_deco_scene> make_deco_scene() const override;
    bool has_mode_brain() const override;
    bool check_complete_load() override { return is_loaded_brain_ && act_stage::check_complete_load(); }
    bool clear_brain() override;
    void forget_loads() override {
        act_stage::forget_loads();
        is_loaded_brain_ = false;
    }

private:
    // The mode's answers to the states it shares with the other modes.
    bool is_waiting_for_revival(const brain_abstract& in_brain) const override;
    /// Every run plays the table's row afresh, which rolls the run's rewards.
    void prepare_run_data() override;

    bool is_loaded_brain_ = false;
};

} // namespace packbound::stages::fire_mountain
