#pragma once

#include "game/logic/boss_dungeon/boss_dungeon_enum.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace packbound::stages::boss_dungeon {

class act_stage;

/// What a run of ten acts books to each act, and the groups of the current act still to come; each mode keeps them in
/// its own order among its fields.
struct act_record_fields {
    // Per act slot (act - 1): the drops other than equipment, the equipment, and the coins' gold not yet paid.
    std::vector<std::vector<obj::reward_data>> gain_reward_during_game_act_vec_;
    std::vector<std::vector<obj::reward_data>> gain_equipment_during_game_act_vec_;
    std::vector<int> gain_gold_act_vec_;
    int appear_count_e_ = 1;
    // What the payment really granted, in booked order; a piece refused by a full bag is not among them.
    std::vector<obj::reward_data> granted_;
};

/// Empty act slots, from a run's start, and nothing granted yet. Without them nothing is booked.
void make_act_slots(act_record_fields& out_records);
/// Drops the acts' records and what the payment granted, then the groups' count back to 1.
void drop_act_records(act_record_fields& out_records);

/// The record of one run of ten acts. What an act brings (coins and drops) is booked to that act as it falls, and
/// only the acts cleared are paid, once, at the result. Acts count from 1; their slots from 0.
class act_game_data : public game_data_abstract {
public:
    using reward_vec = std::vector<obj::reward_data>;

    /// Books a coin's gold to an act; false for an act outside 1 to 10.
    bool add_gain_gold(int in_wave, int in_gold) override;
    /// Books a drop to an act slot. A piece of equipment is rolled and attached to `io_reward` first.
    bool push_reward_during_game(int in_slot, obj::reward_data& io_reward);
    const reward_vec* get_gain_reward_during_game(int in_slot) const;
    const reward_vec* get_gain_equipment_during_game(int in_slot) const;
    /// Pays the first acts, at most ten, once a run; then syncs. False when paid already or for a negative count.
    bool take_reward(int in_clear_wave);
    /// What the first acts booked, in act order: each act's drops, then its equipment; none for a negative count.
    std::optional<reward_vec> total_gain_reward_vec(int in_clear_act) const;
    /// What the payment really granted, in the same order; a piece refused by a full bag is not among them.
    const reward_vec& granted_reward_vec() const { return records().granted_; }
    bool is_boss_appear_phase() const override { return wave_phase == logic::boss_dungeon::boss_dungeon_enum::MAX_ACT; }
    /// Groups of the current act still to come.
    int appear_count() const { return records().appear_count_e_; }
    void appear_count(int in_count) { records().appear_count_e_ = in_count; }

protected:
    /// Grants one booked drop; false where the player's records refuse it.
    virtual bool grant(const obj::reward_data& in_reward);
    /// The acts' records, among the mode's own fields.
    virtual const act_record_fields& records() const = 0;
    act_record_fields& records() { return const_cast<act_record_fields&>(std::as_const(*this).records()); }

private:
    friend struct act_probe;
};

} // namespace packbound::stages::boss_dungeon
