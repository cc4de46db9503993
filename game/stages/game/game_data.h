#pragma once

#include "game/logic/equipment/info/equipment_info.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"

namespace packbound::logic::stage_data::data {
class stage_data;
}

namespace packbound::stages::game {

namespace state::result {
class state_stage_clear;
class state_result;
} // namespace state::result

/// The record of one campaign run. Its rewards are rolled at the start, may drop early, and are all granted at the
/// clear: a run that fails or is left grants nothing.
class game_data : public game_data_abstract {
public:
    using reward_vec = std::vector<obj::reward_data>;

    int stage_level = 1;

private:
    reward_vec gain_reward_vec_;
    /// What play gave besides equipment.
    reward_vec gain_reward_during_game_vec;
    /// The equipment that play gave, each with its rolled piece.
    reward_vec gain_equipment_during_game_vec;
    /// The pieces that really went into the bag.
    std::vector<engine::ref<logic::equipment::info::equipment_info>> gain_equipment_info_vec_;

public:
    /// The run's monsters have hidden once.
    bool did_appear_special_type = false;
    /// The run was or will be begun by walking on from the last stage.
    bool is_start_consecutively = false;

private:
    /// The server's clock, in seconds, as the run began.
    double start_time = 0;
    bool is_abusing_ = false;

public:
    bool did_gain_ad_reward = false;
    /// Counted clears since the mode last synced; kept from run to run.
    int play_count_for_save = 0;

    bool is_boss_stage() const;
    bool is_boss_appear_phase() const override;
    reward_vec total_gain_reward_during_game_vec() const override;
    /// What the chest holds.
    const reward_vec& gain_reward_vec() const { return gain_reward_vec_; }
    /// The pieces that the chest's draw and the drops actually put in the bag.
    const std::vector<engine::ref<logic::equipment::info::equipment_info>>& gain_equipment_info_vec() const {
        return gain_equipment_info_vec_;
    }

    bool reset() override;
    void set_start_time();
    /// Whether the stage was cleared too fast to be believed. Once true, it stays so for the run.
    bool is_abusing();
    /// Takes something out of the chest, for a kill to drop it now.
    std::optional<obj::reward_data> get_random_reward_during_game(int in_wave) override;
    /// Records a reward that was gained in play, or grants it once the run is paid. A piece of equipment is rolled,
    /// and attached to `io_reward`.
    bool add_reawrd_during_game(obj::reward_data& io_reward);
    bool did_gain_equipment_during_game(int in_equipment_index) const;
    /// Grants the run's gold, rubies and rewards, once a run; false when it has been paid already.
    bool take_reward();
    /// What the result lists.
    reward_vec total_gain_reward_vec() const;
    /// Drops the lists, the flags, the start time and the clears counted for the mode's sync.
    bool clear() override;

private:
    // The clear's and the result's states book the run through these.
    friend class state::result::state_stage_clear;
    friend class state::result::state_result;
    /// The clear's bookkeeping: grants the run once, with the stage's experience shared out by the stage's helper,
    /// records the clear and a boss's rest, and counts it; false for a run that was too fast. A boss stage runs it
    /// twice, at the boss's fall and at the line-up.
    bool clear_stage(bool in_is_boss_stage, stage_helper& in_stage_helper);
    /// At the result: saves the stage records; false for a run that was too fast.
    bool record_progress();
    /// The stage's row in the current difficulty's table, or null.
    const logic::stage_data::data::stage_data* row() const;
    /// One type-8 reward for each piece put in the bag, with the piece attached.
    reward_vec equipment_rewards() const;
    void roll_rewards(int in_reward_index);
    /// The payment, with the progress it wins saved beside it; false when the run was paid already.
    bool record_result();
    void grant(const obj::reward_data& in_reward);
};

} // namespace packbound::stages::game
