/*
 * Books what a dungeon run gains, act by act, and pays it out once. make_act_slots() prepares one
 * slot per act in three parallel lists for gold, rewards and equipment; add_gain_gold() and
 * push_reward_during_game() fill them, and take_reward() grants the slots of the cleared acts.
 * Without slots, bookings are refused. Waves count from 1 and slots from 0.
 */
#include "game/stages/boss_dungeon/act_game_data.h"

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

#include <algorithm>

namespace packbound::stages::boss_dungeon {
namespace {

constexpr const char* GRANT_REASON = "dungeon_end";
constexpr int MAX_ACT = logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;

// Slots exist only once a run has found its row.
bool has_slot(const act_record_fields& in_records, int in_slot) {
    // The gold list stands for all three, which holds only while they are sized and cleared
    // together.
    return in_slot >= 0 && in_slot < std::ssize(in_records.gain_gold_act_vec_);
}

} // namespace

void make_act_slots(act_record_fields& out_records) {
    out_records.granted_.clear();
    // assign() also discards what an earlier run booked.
    out_records.gain_reward_during_game_act_vec_.assign(MAX_ACT, {});
    out_records.gain_equipment_during_game_act_vec_.assign(MAX_ACT, {});
    out_records.gain_gold_act_vec_.assign(MAX_ACT, 0);
}

void drop_act_records(act_record_fields& out_records) {
    out_records.gain_reward_during_game_act_vec_.clear();
    out_records.gain_equipment_during_game_act_vec_.clear();
    out_records.gain_gold_act_vec_.clear();
    out_records.granted_.clear();
    out_records.appear_count_e_ = 1;
}

bool act_game_data::add_gain_gold(int in_wave, int in_gold) {
    // Wave 1 goes to slot 0; wave 0 and waves beyond MAX_ACT are refused.
    if (!has_slot(records(), in_wave - 1)) return false;
    records().gain_gold_act_vec_[in_wave - 1] += in_gold;
    return true;
}

bool act_game_data::push_reward_during_game(int in_slot, obj::reward_data& io_reward) {
    // A piece is rolled and attached first; the slot is looked at only when booking.
    const bool is_equipment = io_reward.type() == obj::reward_enum::TYPE_EQUIPMENT;
    if (is_equipment) {
        // The piece is rolled now and stored with the reward, so take_reward() later grants the
        // same one that io_reward shows the caller.
        io_reward = with_additional_data(io_reward, make_random_equipment(io_reward.index()));
        if (!io_reward.additional_data()) return false;
    }
    if (!has_slot(records(), in_slot)) return false;
    (is_equipment ? records().gain_equipment_during_game_act_vec_ : records().gain_reward_during_game_act_vec_)[in_slot]
        .push_back(io_reward);
    return true;
}

const act_game_data::reward_vec* act_game_data::get_gain_reward_during_game(int in_slot) const {
    // Null means no slot, an empty list means nothing gained. The pointer goes stale when the
    // slots are made anew or dropped.
    return has_slot(records(), in_slot) ? &records().gain_reward_during_game_act_vec_[in_slot] : nullptr;
}

const act_game_data::reward_vec* act_game_data::get_gain_equipment_during_game(int in_slot) const {
    return has_slot(records(), in_slot) ? &records().gain_equipment_during_game_act_vec_[in_slot] : nullptr;
}

bool act_game_data::take_reward(int in_clear_wave) {
    if (did_take_reward_ || in_clear_wave < 0) return false;
    // With 2 cleared, positions 0 and 1 are paid and later acts are left out. A count of 0 pays
    // nothing but still uses up the single payout.
    const int acts = std::min(in_clear_wave, MAX_ACT);
    for (int position = 0; position < acts; ++position) {
        if (!has_slot(records(), position)) break;
        const int gold = records().gain_gold_act_vec_[position];
        // The run's total grows only by gold that the user data accepted.
        if (logic::user::user_data::getInstance().gold_add(gold, GRANT_REASON)) add_gain_gold_internal(gold);
        for (const reward_vec* list : {&records().gain_reward_during_game_act_vec_[position],
                                       &records().gain_equipment_during_game_act_vec_[position]}) {
            for (const obj::reward_data& reward : *list) {
                // A reward that could not be granted is missing from granted_ and from the totals.
                if (!grant(reward)) continue;
                records().granted_.push_back(reward);
                const int value = engine::to_int(reward.value());
                if (reward.type() == obj::reward_enum::TYPE_GOLD_BOX) gain_gold_using_gold_box_ += value;
                if (reward.type() == obj::reward_enum::TYPE_RUBY) add_gain_ruby(value);
            }
        }
    }
    did_take_reward_ = true;
    // One sync after the loop covers all the grants.
    logic::save_data::save_data_manager::getInstance().sync();
    return true;
}

bool act_game_data::grant(const obj::reward_data& in_reward) {
    return obj::reward_manager::getInstance().take_reward(in_reward.type(), in_reward.index(), in_reward.value(),
                                                          in_reward.additional_data());
}

std::optional<act_game_data::reward_vec> act_game_data::total_gain_reward_vec(int in_clear_act) const {
    // Negative input gives no value, while 0 gives an empty list.
    if (in_clear_act < 0) return std::nullopt;
    reward_vec gained;
    const int acts = std::min(in_clear_act, MAX_ACT);
    for (int position = 0; position < acts; ++position) {
        if (!has_slot(records(), position)) break;
        const reward_vec& rewards = records().gain_reward_during_game_act_vec_[position];
        const reward_vec& equipment = records().gain_equipment_during_game_act_vec_[position];
        // The order is act by act, rewards before equipment. The entries are what was booked,
        // whether or not it was granted, and the gold booked per wave is not among them.
        gained.insert(gained.end(), rewards.begin(), rewards.end());
        gained.insert(gained.end(), equipment.begin(), equipment.end());
    }
    return gained;
}

} // namespace packbound::stages::boss_dungeon
