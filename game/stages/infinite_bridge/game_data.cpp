/*
 * Keeps the reward side of one bridge floor, from the roll to the grant. set_reward_info fills the
 * main list, and during the waves get_random_reward_during_game moves entries from it to a second
 * list, so an entry is in one list or the other and is not granted twice. take_reward then pays
 * out both lists and notes the equipment that reached the bag, which total_gain_reward_vec needs
 * for the result. The rebirth pieces take a path of their own, through make_rebirth_piece and then
 * take_rebirth_piece.
 */
#include "game/stages/infinite_bridge/game_data.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/infinite_bridge/reward_data/local_data.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::stages::infinite_bridge {
namespace {

constexpr double EARLY_DROP_CHANCE = 0.5;
constexpr double FASTEST_HONEST_CLEAR_SECONDS = 7;

game_data::reward_vec without_equipment(const game_data::reward_vec& in_rewards) {
    game_data::reward_vec kept;
    for (const obj::reward_data& reward : in_rewards)
        if (reward.type() != obj::reward_enum::TYPE_EQUIPMENT) kept.push_back(reward);
    return kept;
}

} // namespace

// The reward lists are not touched here; set_reward_info renews them. The count of floors for the
// save also survives, and only clear sets it back to zero.
bool game_data::reset() {
    if (!game_data_abstract::reset()) return false;
    stage_level = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
    did_appear_special_type(false);
    start_time_ = 0;
    is_abusing_ = false;
    did_gain_ad_reward_ = false;
    return true;
}

// The helpers are dropped too and reset does not make them again, so set_reward_info,
// set_rebirth_keeper_info and make_rebirth_piece return false from here on.
bool game_data::clear() {
    gain_reward_vec_.reset();
    gain_reward_during_game_vec_.reset();
    gain_equipment_info_vec_.reset();
    did_appear_special_type(false);
    is_abusing_ = false;
    did_gain_ad_reward_ = false;
    play_count_for_save_ = 0;
    util_reward_make_.reset();
    util_rebirth_keeper_.reset();
    util_rebirth_piece_.reset();
    return game_data_abstract::clear();
}

void game_data::set_start_time() {
    start_time_ = game_manager::getInstance().current_date_sec();
    is_abusing_ = false;
}

// The mark sticks: once a call has found the time too short, later calls stay true until
// set_start_time, reset or clear. The limit itself counts as too short: started at 100, a call at
// 107 marks the floor, while a first call at 108 does not. With the start time still 0 the
// difference is huge and nothing is marked.
bool game_data::is_abusing() {
    is_abusing_ =
        is_abusing_ || game_manager::getInstance().current_date_sec() - start_time_ <= FASTEST_HONEST_CLEAR_SECONDS;
    return is_abusing_;
}

bool game_data::set_reward_info(const logic::infinite_bridge::reward_data::local_data* in_table) {
    const int level = logic::infinite_bridge::infinite_bridge_manager::getInstance().get_level(
        logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage());
    const auto* const row = in_table ? in_table->get_data_using_index(level) : nullptr;
    const auto renew_lists = [this] {
        gain_reward_vec_.emplace();
        gain_reward_during_game_vec_.emplace();
        gain_equipment_info_vec_.emplace();
        gain_rebirth_piece_vec_.emplace();
    };
    // Without a row nothing of an earlier floor is left over.
    if (!row) {
        // The lists are empty but present, so add_reawrd_during_game can still record and
        // take_reward can still run on such a floor.
        renew_lists();
        return false;
    }
    stage_exp_ = row->exp;
    set_gold_per_coin(row->gold);
    renew_lists();
    // The helper writes straight into the main list, so the lists have to be renewed before this
    // call; renewing them afterwards would wipe the roll.
    return util_reward_make_ && util_reward_make_->set_info(&*gain_reward_vec_, in_table);
}

std::optional<obj::reward_data> game_data::get_random_reward_during_game(int) {
    // A list that is missing reads as empty and fails the size test, so the dereference below is
    // sound. The test also keeps at least one reward back for the clear.
    if (engine::random() > EARLY_DROP_CHANCE || gain_reward_vec().size() < 2) return std::nullopt;
    reward_vec& pool = *gain_reward_vec_;
    // The draw is scaled to an index and capped at the last one: with three rewards, 0.7 gives 2.1
    // and so index 2.
    const auto picked =
        pool.begin() + std::min<std::ptrdiff_t>(std::ssize(pool) - 1,
                                                static_cast<std::ptrdiff_t>(engine::random() * std::ssize(pool)));
    // Copied before the erase, which invalidates the iterator.
    obj::reward_data reward = *picked;
    pool.erase(picked);
    gain_reward_during_game_vec_->push_back(reward);
    return reward;
}

bool game_data::add_reawrd_during_game(const obj::reward_data& in_reward) {
    if (!gain_reward_during_game_vec_) return false;
    gain_reward_during_game_vec_->push_back(in_reward);
    return true;
}

game_data::reward_vec game_data::total_gain_reward_during_game_vec() const {
    return held(gain_reward_during_game_vec_);
}

// The goods are written in the clear's turn, and the clear gives the experience of the hero and the team and writes
// the floor reached right after, in the same turn: a kill keeps all of it or none.
bool game_data::take_reward() {
    // Tested before the once-only flag is raised, so a call made before the roll does not use up
    // the grant.
    if (!gain_reward_vec_ || !gain_reward_during_game_vec_ || !gain_equipment_info_vec_) return false;
    if (std::exchange(did_take_reward_, true)) return false;
    constexpr const char* REASON = logic::log::log_enum::GOODS_REASON_STAGE_CLEAR;
    if (gain_gold() > 0) logic::user::user_data::getInstance().gold_add(gain_gold(), REASON);
    reward_vec granted = *gain_reward_vec_;
    granted.insert(granted.end(), gain_reward_during_game_vec_->begin(), gain_reward_during_game_vec_->end());
    for (const obj::reward_data& reward : granted) {
        // A reward that the manager refuses is skipped and enters none of the totals below.
        if (!obj::reward_manager::getInstance().take_reward(reward.type(), reward.index(), reward.value(),
                                                            reward.additional_data()))
            continue;
        const int value = engine::to_int(reward.value());
        if (reward.type() == obj::reward_enum::TYPE_GOLD_BOX) gain_gold_using_gold_box_ += value;
        if (reward.type() == obj::reward_enum::TYPE_RUBY) add_gain_ruby(value);
        if (reward.type() != obj::reward_enum::TYPE_EQUIPMENT) continue;
        const auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
        // The bag's last item is looked up straight after its own grant, before a later piece in
        // the loop can take that place.
        if (auto* const piece = bag.get_item_using_inventory_index(bag.last_item_inventory_index()))
            gain_equipment_info_vec_->emplace_back(piece);
    }
    logic::save_data::save_data_manager::getInstance().sync();
    return true;
}

// Equipment is listed from the pieces noted by take_reward, so before the clear the result holds
// none.
game_data::reward_vec game_data::total_gain_reward_vec() const {
    reward_vec shown = without_equipment(gain_reward_vec());
    for (const obj::reward_data& reward : without_equipment(total_gain_reward_during_game_vec()))
        shown.push_back(reward);
    for (const auto& piece : gain_equipment_info_vec())
        shown.push_back({obj::reward_enum::TYPE_EQUIPMENT, piece->equipment_index(), 1, 1, piece});
    return shown;
}

bool game_data::make_rebirth_piece() {
    // A filled list blocks a second roll, but one that came out empty may be rolled again.
    if (!util_rebirth_piece_ || !gain_rebirth_piece_vec().empty()) return false;
    return util_rebirth_piece_->make(&gain_rebirth_piece_vec_.emplace(), stage_level);
}

bool game_data::take_rebirth_piece() {
    if (gain_rebirth_piece_vec().empty()) return false;
    auto& store = logic::rebirth_piece::rebirth_piece_info_manager::getInstance();
    int count = 0;
    // Only the pieces that the store accepts are counted, so the recent count may be lower than
    // the length of the list.
    for (const obj::reward_data& reward : *gain_rebirth_piece_vec_)
        if (store.add(additional_as<logic::rebirth_piece::rebirth_piece_info>(reward))) ++count;
    logic::save_data::save_data_manager::getInstance().sync();
    store.recent_gain_count(count);
    return true;
}

} // namespace packbound::stages::infinite_bridge
