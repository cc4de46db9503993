#pragma once

#include <memory>
#include <span>

#include "game/stages/boss_dungeon/act_game_data.h"
#include "game/stages/fire_mountain/util/util_reward_make.h"

namespace packbound::contents::fire_mountain::logic::data {
class fire_mountain_data;
}

namespace packbound::stages::fire_mountain {

using boss_dungeon::act_game_data;
using boss_dungeon::act_record_fields;
using contents::fire_mountain::logic::data::fire_mountain_data;

/// The rewards rolled ahead for each act slot and not handed out yet; they come first among a run's own fields.
struct pre_rolled_fields {
    std::vector<act_game_data::reward_vec> gain_reward_act_vec_;
};

/// A fire mountain run. Its rewards are rolled for every act before the run starts; kills hand them out, and, like
/// the coins, they are paid only for the acts cleared.
class game_data : public act_game_data, private pre_rolled_fields, private act_record_fields {
public:
    game_data();

    /// Takes the row for the run: its coin and groups, and a fresh roll of every act's rewards. False without a row.
    bool set_dungeon_data(const fire_mountain_data* in_record);
    /// The rewards rolled for an act slot and not handed out yet; null outside 0 to 9 or before a roll.
    reward_vec* get_gain_reward(int in_slot);
    /// Now and then one of an act's rolled rewards, handed out early and booked; never its last one.
    std::optional<obj::reward_data> get_random_reward_during_game(int in_slot) override;
    /// The appearances of the act now being played, from the row; false without one.
    bool reset_appear_count(const fire_mountain_data* in_record);
    /// The pool from which every group is filled up.
    std::span<const int> enable_monster_index_vec() const { return enable_monster_index_vec_; }
    /// Drops the rolled lists, the groups' count, the pre-roller and the pool, then what the base holds.
    bool clear() override;

private:
    const act_record_fields& records() const override { return *this; }

    std::unique_ptr<util::util_reward_make> util_reward_make_;
    /// The monsters that fill up each group, in this order.
    std::vector<int> enable_monster_index_vec_;
};

} // namespace packbound::stages::fire_mountain
