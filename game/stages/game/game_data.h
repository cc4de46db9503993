#pragma once

#include "game/logic/equipment/info/equipment_info.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"

namespace packbound::stages::game {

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
};

} // namespace packbound::stages::game
