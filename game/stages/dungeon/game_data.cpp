/*
 * Keeps what one dungeon run can give and what it has given, act by act. At reset the rewards of
 * every act are rolled in advance. During play get_random_reward_during_game moves them into the
 * drop lists, while gold gathers per act. take_reward then pays the drops and gold of the cleared
 * acts once, and total_gain_reward_vec lists what was really granted. Rewards still in the rolled
 * lists are not paid by take_reward. Act indexes start at 0, waves at 1.
 */
#include "game/stages/dungeon/game_data.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/Session.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dungeon/data/dungeon_data.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/dungeon/reward/local_data.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

#include <algorithm>
#include <utility>

namespace packbound::stages::dungeon {
namespace {

/// The row of the chosen dungeon, or null.
const logic::dungeon::data::dungeon_data* chosen_dungeon_row() {
    // The row is looked up anew at each call, so the chosen dungeon must stay the same throughout
    // a run.
    return logic::dungeon::data::local_data::getInstance().get_data_using_index(
        logic::dungeon::dungeon_manager::getInstance().dungeon_index);
}

using namespace logic::dungeon::dungeon_enum;

// The reward carries no additional data yet; a piece of equipment gets its own in
// push_reward_during_game.
obj::reward_data reward_of(const logic::dungeon::reward::dungeon_reward_data& in_row) {
    return {in_row.reward_type(), in_row.reward_index(), in_row.reward_value(), 1};
}

const logic::dungeon::reward::dungeon_reward_data* reward_row(int in_index) {
    return logic::dungeon::reward::local_data::getInstance().get_data_using_index(in_index);
}

// Before a reset and after clear the lists are empty, so every index fails here and the getters
// answer null.
template <typename T> bool has_act(const std::vector<T>& in_acts, int in_act_index) {
    return in_act_index >= 0 && in_act_index < std::ssize(in_acts);
}

int count_equipment(const game_data::reward_vec& in_rewards) {
    return static_cast<int>(std::ranges::count(in_rewards, obj::reward_enum::TYPE_EQUIPMENT, &obj::reward_data::type));
}

} // namespace

// A deck is worth giving only if it is neither complete nor already held. A buff doll needs a
// logged-in player, and everything else passes.
bool game_data::is_enable_reward(const obj::reward_data& in_reward) {
    if (in_reward.type() == obj::reward_enum::TYPE_DECK) {
        auto& decks = logic::deck::info::deck_info_manager::getInstance();
        return !decks.is_complete(in_reward.index()) && !decks.get_item(in_reward.index());
    }
    return !is_buff_doll(in_reward) || logic::Session::getInstance().did_login();
}

bool game_data::reset() {
    if (!game_data_abstract::reset()) return false;
    const auto* const dungeon = chosen_dungeon_row();
    // reset_reward uses the row without checking it, so this check has to come first.
    if (!dungeon) return false;
    reset_reward();
    appear_count_ = dungeon->get_enmey_appear_count(1);
    stage_exp_ = dungeon->exp();
    set_gold_per_coin(dungeon->coin_value());
    return true;
}

bool game_data::reset_appear_count() {
    if (!chosen_dungeon_row()) return false;
    // Takes the count of the current wave, where reset takes that of wave 1.
    appear_count_ = chosen_dungeon_row()->get_enmey_appear_count(wave_phase);
    return true;
}

bool game_data::clear() {
    gain_reward_act_vec_ = {};
    gain_reward_during_game_act_vec_ = {};
    gain_equipment_during_game_act_vec_ = {};
    gain_gold_act_vec_ = {};
    granted_act_vec_ = {};
    appear_count_ = 1;
    return game_data_abstract::clear();
}

void game_data::reset_reward() {
    // The drops and the act gold come anew first, then the rolled lists, which the roll below appends act by act.
    gain_reward_during_game_act_vec_.assign(MAX_ACT, {});
    gain_equipment_during_game_act_vec_.assign(MAX_ACT, {});
    gain_gold_act_vec_.assign(MAX_ACT, 0);
    granted_act_vec_.assign(MAX_ACT, {});
    gain_reward_act_vec_.clear();
    const auto& dungeon = *chosen_dungeon_row();
    // A dungeon without major rewards gets no rolled lists at all, so no sub rewards and no boss
    // card either.
    if (dungeon.reward_vec().empty()) return;
    int major_count = 0;
    // The reward rows already given as major ones, kept across the acts so that none comes twice
    // in a run.
    std::vector<int> taken;
    // Nothing is in the bag before the payment, so the pieces rolled for earlier acts take its room too.
    int equipment_rolled = 0;
    for (int act = 0; act < MAX_ACT; ++act) {
        // The act's list must exist before the rolls, which reach it by its index.
        gain_reward_act_vec_.emplace_back();
        if (major_count < MAX_MAJOR_REWARD_COUNT) make_reward_major(act, major_count, taken, equipment_rolled);
        make_reward_sub(act);
        // The card is added after the sub rewards have been counted, so it comes on top of the
        // act's one or two.
        if (act == MAX_ACT - 1) make_reward_boss_card(act);
        equipment_rolled += count_equipment(gain_reward_act_vec_[act]);
    }
}

void game_data::make_reward_major(int in_act_index, int& io_major_count, std::vector<int>& io_taken,
                                  int in_equipment_rolled) {
    reward_vec& rolled = gain_reward_act_vec_[in_act_index];
    const int bag_count = logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count() + in_equipment_rolled;
    for (const auto& candidate : chosen_dungeon_row()->reward_vec()) {
        const double chance = candidate.get_ratio(in_act_index);
        // A chance of 0 has to be turned away by itself, since a draw of exactly 0 would not be
        // above it.
        if (chance <= 0 || engine::random() > chance) continue;
        const auto* const found = reward_row(candidate.dungeon_reward_index());
        if (!found || std::ranges::find(io_taken, candidate.dungeon_reward_index()) != io_taken.end()) continue;
        const obj::reward_data reward = reward_of(*found);
        if (!is_enable_reward(reward)) continue;
        // Were the limit 100, with 98 pieces in the bag and 2 rolled for earlier acts, a further
        // piece would be passed over and the next candidate tried.
        if (reward.type() == obj::reward_enum::TYPE_EQUIPMENT &&
            bag_count + count_equipment(rolled) >= logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX)
            continue;
        rolled.push_back(reward);
        io_taken.push_back(candidate.dungeon_reward_index());
        ++io_major_count;
        return;
    }
}

void game_data::make_reward_sub(int in_act_index) {
    // The act aims at one reward or two, the major one included. With a major reward in the list,
    // a target of 2 leaves one draw and a target of 1 leaves none.
    const int target = engine::random() < MIN_TOTAL_REWARD_COUNT_DOUBLE_RATIO ? 2 : 1;
    // The number of draws is fixed before the first one. A draw that finds nothing is not
    // repeated, so an act can end up below its target.
    for (int draws = target - static_cast<int>(gain_reward_act_vec_[in_act_index].size()); draws > 0; --draws)
        make_reward_sub_internal(in_act_index);
}

// One roll is held against the running sum of the probabilities. With 0.5, 0.3 and 0.2, a roll of
// 0.6 passes the first sum of 0.5 and stops at the second, 0.8. If that reward is not allowed, the
// same roll falls to the next candidate. Past the last one nothing is given. Unlike the major
// rewards, the same row may come again.
void game_data::make_reward_sub_internal(int in_act_index) {
    const double roll = engine::random();
    double sum = 0;
    for (const auto& candidate : chosen_dungeon_row()->reward_sub_vec()) {
        sum += candidate.prob();
        if (roll > sum) continue;
        const auto* const found = reward_row(candidate.dungeon_reward_index());
        if (!found || !is_enable_reward(reward_of(*found))) continue;
        gain_reward_act_vec_[in_act_index].push_back(reward_of(*found));
        return;
    }
}

void game_data::make_reward_boss_card(int in_act_index) {
    const auto& dungeon = *chosen_dungeon_row();
    // A negative deck or card index means that the dungeon has no boss card; a completed deck
    // needs none.
    if (dungeon.boss_deck_index() < 0 || dungeon.boss_card_index() < 0 ||
        logic::deck::deck_manager::getInstance().is_complete(dungeon.boss_deck_index()))
        return;
    gain_reward_act_vec_[in_act_index].push_back({obj::reward_enum::TYPE_CARD, dungeon.boss_card_index(), 1, 1});
}

// Only notes the gold under its act, wave 1 at index 0; the player receives it in take_reward.
bool game_data::add_gain_gold(int in_wave, int in_gold) {
    if (!has_act(gain_gold_act_vec_, in_wave - 1)) return false;
    gain_gold_act_vec_[in_wave - 1] += in_gold;
    return true;
}

// The pointer leads into the run's own lists, so it must not be kept across a reset or clear.
game_data::reward_vec* game_data::get_gain_reward(int in_act_index) {
    return has_act(gain_reward_act_vec_, in_act_index) ? &gain_reward_act_vec_[in_act_index] : nullptr;
}

const game_data::reward_vec* game_data::get_gain_reward_during_game(int in_act_index) const {
    return has_act(gain_reward_during_game_act_vec_, in_act_index) ? &gain_reward_during_game_act_vec_[in_act_index]
                                                                   : nullptr;
}

const game_data::reward_vec* game_data::get_gain_equipment_during_game(int in_act_index) const {
    return has_act(gain_equipment_during_game_act_vec_, in_act_index)
               ? &gain_equipment_during_game_act_vec_[in_act_index]
               : nullptr;
}

std::optional<obj::reward_data> game_data::get_random_reward_during_game(int in_act_index) {
    if (!has_act(gain_reward_act_vec_, in_act_index)) return std::nullopt;
    // The callback takes the reward by reference, because filing a piece of equipment replaces it
    // with one that carries the piece made for it.
    return pull_early(gain_reward_act_vec_[in_act_index], [this, in_act_index](obj::reward_data& io_reward) {
        return push_reward_during_game(in_act_index, io_reward);
    });
}

bool game_data::push_reward_during_game(int in_act_index, obj::reward_data& io_reward) {
    if (!has_act(gain_reward_during_game_act_vec_, in_act_index)) return false;
    if (io_reward.type() != obj::reward_enum::TYPE_EQUIPMENT) {
        gain_reward_during_game_act_vec_[in_act_index].push_back(io_reward);
        return true;
    }
    // The piece is made at the moment it drops, so what the player sees fall is the very piece
    // paid later. If none can be made, nothing is filed and the answer is false.
    io_reward = with_additional_data(io_reward, make_random_equipment(io_reward.index()));
    if (!io_reward.additional_data()) return false;
    gain_equipment_during_game_act_vec_[in_act_index].push_back(io_reward);
    return true;
}

// The cleared acts' gold and drops are granted in this one turn, then the run is marked paid and saved.
bool game_data::take_reward(int in_cleared_acts) {
    // A second call pays nothing. A count of 0 is still valid: it grants nothing but marks the run
    // as paid and saves.
    if (did_take_reward_ || in_cleared_acts < 0) return false;
    const int acts = std::min(in_cleared_acts, MAX_ACT);
    // The per-act lists are sized and emptied together, so checking the gold list covers the
    // others too.
    for (int act = 0; act < acts && has_act(gain_gold_act_vec_, act); ++act) {
        const int gold = gain_gold_act_vec_[act];
        // The base's method is named outright because this class's own would add the gold to the
        // act's list again. It counts only gold that the user data accepted.
        if (logic::user::user_data::getInstance().gold_add(gold, logic::log::log_enum::GOODS_REASON_DUNGEON_END))
            game_data_abstract::add_gain_gold(act + 1, gold);
        // A reward the player could not take, such as a piece for a full bag, is left out of the result list.
        const auto grant = [this, act](const obj::reward_data& in_reward) {
            if (!obj::reward_manager::getInstance().take_reward(in_reward.type(), in_reward.index(), in_reward.value(),
                                                                in_reward.additional_data()))
                return;
            // Gold boxes and rubies also go into the run's totals, after the grant has succeeded,
            // so a refused reward does not raise them.
            const int value = engine::to_int(in_reward.value());
            if (in_reward.type() == obj::reward_enum::TYPE_GOLD_BOX) gain_gold_using_gold_box_ += value;
            if (in_reward.type() == obj::reward_enum::TYPE_RUBY) add_gain_ruby(value);
            granted_act_vec_[act].push_back(in_reward);
        };
        for (const obj::reward_data& reward : gain_reward_during_game_act_vec_[act]) grant(reward);
        for (const obj::reward_data& reward : gain_equipment_during_game_act_vec_[act]) grant(reward);
    }
    did_take_reward_ = true;
    // The save comes after the last grant so that it holds everything just paid.
    logic::save_data::save_data_manager::getInstance().sync();
    return true;
}

// Joins the granted lists in act order. Before the payment they are empty, so the answer is an
// empty list; nullopt is kept for a negative count.
std::optional<game_data::reward_vec> game_data::total_gain_reward_vec(int in_cleared_acts) const {
    if (in_cleared_acts < 0) return std::nullopt;
    reward_vec all;
    for (int act = 0; act < std::min(in_cleared_acts, MAX_ACT) && has_act(granted_act_vec_, act); ++act)
        all.insert(all.end(), granted_act_vec_[act].begin(), granted_act_vec_[act].end());
    return all;
}

} // namespace packbound::stages::dungeon
