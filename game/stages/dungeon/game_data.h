#pragma once

#include "game/logic/dungeon/dungeon_enum.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"

#include <optional>

namespace packbound::logic::dungeon::data {
class dungeon_data;
}

namespace packbound::stages::dungeon {

/// The record of one dungeon run. The rewards of all five acts are rolled when it starts, drop as the monsters
/// fall, and are paid only for the acts that were cleared.
class game_data : public game_data_abstract {
public:
    using reward_vec = std::vector<obj::reward_data>;

    bool reset() override;
    /// Waves of the current act still to be made.
    int appear_count() const { return appear_count_; }
    void appear_count(int in_count) { appear_count_ = in_count; }
    /// Sets the wave count of the act that `wave_phase` names; false without a row.
    bool reset_appear_count();
    bool is_boss_appear_phase() const override { return wave_phase == logic::dungeon::dungeon_enum::MAX_ACT; }

    /// A coin counts into its act; false for a wave that is no act.
    bool add_gain_gold(int in_wave, int in_gold) override;

    // By act index, 0 to 4; null outside.
    reward_vec* get_gain_reward(int in_act_index);
    const reward_vec* get_gain_reward_during_game(int in_act_index) const;
    const reward_vec* get_gain_equipment_during_game(int in_act_index) const;
    /// The early pull on a kill in that act.
    std::optional<obj::reward_data> get_random_reward_during_game(int in_act_index) override;
    /// Records a reward as dropped in that act; an equipment reward gets its rolled piece attached.
    bool push_reward_during_game(int in_act_index, obj::reward_data& io_reward);

    /// Pays the first acts, once a run; false when already paid or for a negative count.
    bool take_reward(int in_cleared_acts);
    /// What the payment granted in those acts, act by act; a piece that a full bag refused is not among them.
    /// None for a negative count.
    std::optional<reward_vec> total_gain_reward_vec(int in_cleared_acts) const;
    /// Clears every list, for the end of a visit.
    bool clear() override;

private:
    friend struct act_probe;

    void reset_reward();
    void make_reward_major(int in_act_index, int& io_major_count, std::vector<int>& io_taken, int in_equipment_rolled);
    void make_reward_sub(int in_act_index);
    /// One draw of the sub rewards; nothing when the draw meets no available reward.
    void make_reward_sub_internal(int in_act_index);
    /// A deck already had, or a buff doll while signed out, may not be rolled.
    static bool is_enable_reward(const obj::reward_data& in_reward);
    void make_reward_boss_card(int in_act_index);

    // One entry per act, while a run's lists exist; a roll without main candidates makes no rolled lists.
    std::vector<reward_vec> gain_reward_act_vec_;
    std::vector<reward_vec> gain_reward_during_game_act_vec_;
    std::vector<reward_vec> gain_equipment_during_game_act_vec_;
    std::vector<int> gain_gold_act_vec_;
    int appear_count_ = 1;
    /// What the payment granted, for the result list.
    std::vector<reward_vec> granted_act_vec_;
};

} // namespace packbound::stages::dungeon
