#pragma once

#include "game/stages/boss_dungeon/act_game_data.h"

namespace packbound::stages::boss_dungeon {

/// A boss dungeon run: the table row of the player's clear count, and the cards that its kills have dropped.
class game_data : public act_game_data, private act_record_fields {
public:
    /// False, after the base's part, without a table row for the clear count.
    bool reset() override;
    /// Refills the groups for the act that `wave_phase` now names; false without a table row.
    bool reset_appear_count();
    /// Cards that kills have dropped in this run.
    int boss_card_drop_count() const { return boss_card_drop_count_e_; }
    void boss_card_drop_count(int in_count) { boss_card_drop_count_e_ = in_count; }
    /// The row played in this run.
    int current_index() const { return current_index_e_; }
    /// Drops the acts' records and the counters, then what the base holds.
    bool clear() override;

private:
    const act_record_fields& records() const override { return *this; }
    bool grant(const obj::reward_data& in_reward) override;

    int boss_card_drop_count_e_ = 0;
    int current_index_e_ = 0;
};

} // namespace packbound::stages::boss_dungeon
