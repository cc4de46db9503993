/*
 * Decides what a run can pay and pays it out. reset rolls the rewards of the stage's row into
 * gain_reward_vec_, and rewards that drop during play go through add_reawrd_during_game into two
 * further lists. take_reward then grants the gold, the rubies and all three lists, and
 * did_take_reward_ marks the run as paid. From then on a new drop is granted and saved at once.
 * Pieces that reached the bag are kept apart, so that the final list can show them instead of the
 * rolled equipment.
 */
#include "game/stages/game/game_data.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::stages::game {
namespace {

using logic::stage_data::stage_data_manager;
using logic::stage_data::info::stage_data_info_manager;

constexpr int MOST_CARDS = 2;
constexpr double REPEAT_CHANCE_SHARE = 0.5;
constexpr double FASTEST_HONEST_CLEAR_SECONDS = 7;
constexpr const char* GRANT_REASON = logic::log::log_enum::GOODS_REASON_STAGE_CLEAR;

int current_level() { return stage_data_manager::getInstance().current_level(); }

int count_of_type(const game_data::reward_vec& in_rewards, int in_type) {
    return static_cast<int>(std::count_if(in_rewards.begin(), in_rewards.end(),
                                          [=](const obj::reward_data& in_it) { return in_it.type() == in_type; }));
}

game_data::reward_vec without_equipment(game_data::reward_vec in_rewards) {
    std::erase_if(in_rewards,
                  [](const obj::reward_data& in_it) { return in_it.type() == obj::reward_enum::TYPE_EQUIPMENT; });
    return in_rewards;
}

// The first list is taken by value, so joining leaves the run's own lists untouched. The order is
// kept: all of the first, then all of the second.
game_data::reward_vec joined(game_data::reward_vec in_first, const game_data::reward_vec& in_second) {
    in_first.insert(in_first.end(), in_second.begin(), in_second.end());
    return in_first;
}

/// Gives the player one reward of the run, and books it: a gold box's gold and a ruby reward into the run's tallies,
/// a piece of equipment as the one the bag took last, and the reward as taken on the stage. A refused one is skipped.
void grant(game_data& io_run, int& io_gold_box_gold,
           std::vector<engine::ref<logic::equipment::info::equipment_info>>& io_pieces,
           const obj::reward_data& in_reward) {
    if (!obj::reward_manager::getInstance().take_reward(in_reward.type(), in_reward.index(), in_reward.value(),
                                                        in_reward.additional_data()))
        return;
    const int value = engine::to_int(in_reward.value());
    if (in_reward.type() == obj::reward_enum::TYPE_GOLD_BOX) io_gold_box_gold += value;
    if (in_reward.type() == obj::reward_enum::TYPE_RUBY) io_run.add_gain_ruby(value);
    if (in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT) {
        // The piece is found only by being the newest in the bag, so this must directly follow the
        // take_reward call above. If another item came in between, the wrong piece would be
        // booked.
        const auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
        if (auto* const piece = bag.get_item_using_inventory_index(bag.last_item_inventory_index()))
            io_pieces.emplace_back(piece);
    }
    stage_data_info_manager::getInstance().take_reward(current_level(), io_run.stage_level, in_reward.type(),
                                                       in_reward.index(), value);
}

} // namespace

bool game_data::reset() {
    if (!game_data_abstract::reset()) return false;
    stage_level = stage_data_manager::getInstance().get_current_stage_using_level(current_level());
    const auto* const row = stage_data_manager::getInstance().get_data_using_level(current_level(), stage_level);
    // A missing row fails the reset after the base has been reset and stage_level changed, but
    // before the lists below are emptied.
    if (!row) return false;
    gain_reward_vec_.clear();
    gain_reward_during_game_vec.clear();
    gain_equipment_during_game_vec.clear();
    gain_equipment_info_vec_.clear();

    // Each reward of the stage's row is tried once, in its order.
    if (const auto* const candidates =
            logic::stage_reward::local_data::getInstance().get_data_using_index(row->reward_index())) {
        // The free room is measured once, before any roll, since rolled pieces don't enter the bag
        // until they are granted. The loop therefore compares it with the number of pieces rolled
        // so far.
        const int bag_room = logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX -
                             logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count();
        for (const obj::reward_data& reward : candidates->reward_data()) {
            // Once two cards are in the list, further cards are passed over without a roll.
            if (reward.type() == obj::reward_enum::TYPE_CARD &&
                count_of_type(gain_reward_vec_, obj::reward_enum::TYPE_CARD) >= MOST_CARDS)
                continue;
            if (!obj::reward_manager::getInstance().is_enable_take(current_level(), stage_level, reward)) continue;
            const bool is_repeat = stage_data_info_manager::getInstance().is_exist_reward(
                current_level(), stage_level, reward.type(), reward.index());
            // A reward the player has had before gets half its chance: with a ratio of 0.4 the
            // limit is 0.2, so a roll of 0.3 is skipped, though it would have won the first time.
            if (engine::random() > reward.ratio() * (is_repeat ? REPEAT_CHANCE_SHARE : 1)) continue;

            if (reward.type() == obj::reward_enum::TYPE_EQUIPMENT_SET) {
                // With room for two and two pieces already rolled, a third set is skipped. A full
                // bag gives a room of 0 and skips every set.
                if (count_of_type(gain_reward_vec_, obj::reward_enum::TYPE_EQUIPMENT) >= bag_room) continue;
                // The set is turned into one concrete piece here, and nothing is added when no
                // piece can be made.
                if (const auto piece = make_reward_equipment(reward.index())) gain_reward_vec_.push_back(*piece);
            } else if (!is_buff_doll(reward) || logic::Session::getInstance().did_login()) {
                // A buff doll gets here only when the player is logged in; other rewards don't
                // need a login.
                gain_reward_vec_.push_back(reward);
            }
        }
    }

    stage_exp_ = row->exp();
    set_gold_per_coin(row->coin_value());
    did_appear_special_type = false;
    is_abusing_ = false;
    did_gain_ad_reward = false;
    start_time = 0;
    return true;
}

// Unlike the lines of reset above, this also drops is_start_consecutively and play_count_for_save,
// which otherwise carry over from run to run.
bool game_data::clear() {
    gain_reward_vec_.clear();
    gain_reward_during_game_vec.clear();
    gain_equipment_during_game_vec.clear();
    gain_equipment_info_vec_.clear();
    did_appear_special_type = false;
    is_start_consecutively = false;
    is_abusing_ = false;
    did_gain_ad_reward = false;
    start_time = 0;
    play_count_for_save = 0;
    return game_data_abstract::clear();
}

bool game_data::is_boss_stage() const { return stage_data_manager::is_boss_stage(stage_level); }

bool game_data::is_boss_appear_phase() const { return is_boss_stage() && wave_phase == game_enum::MAX_WAVE; }

void game_data::set_start_time() {
    // reset leaves start_time at 0, so this has to be called when play begins for is_abusing to
    // measure the run.
    start_time = game_manager::getInstance().current_date_sec();
    is_abusing_ = false;
}

bool game_data::is_abusing() {
    if (conf::is_test()) return false;
    // The result sticks: once a check has come too early, later checks stay true until the flag is
    // cleared by a new start, reset or clear. With a start at 100, a check at 107 still counts as
    // too fast and one at 108 does not.
    is_abusing_ =
        is_abusing_ || game_manager::getInstance().current_date_sec() - start_time <= FASTEST_HONEST_CLEAR_SECONDS;
    return is_abusing_;
}

std::optional<obj::reward_data> game_data::get_random_reward_during_game(int) {
    // The last wave of a boss stage gives no early reward. Whatever is still in gain_reward_vec_
    // is paid by take_reward.
    if (is_boss_appear_phase()) return std::nullopt;
    return pull_early(gain_reward_vec_,
                      [this](obj::reward_data& io_reward) { return add_reawrd_during_game(io_reward); });
}

bool game_data::add_reawrd_during_game(obj::reward_data& io_reward) {
    if (io_reward.type() == obj::reward_enum::TYPE_EQUIPMENT) {
        // Writes the finished piece back into the caller's reward, so the caller sees what really
        // dropped. If no piece could be made, the reward is refused before any list or tally
        // changes.
        io_reward = with_additional_data(io_reward, make_random_equipment(io_reward.index()));
        if (!io_reward.additional_data()) return false;
    }
    // The clear has paid the run already: a late drop, as an advert's, is the player's as it lands.
    if (did_take_reward_) {
        grant(*this, gain_gold_using_gold_box_, gain_equipment_info_vec_, io_reward);
        // take_reward has already run and won't pay again, so this path has to save and sync the
        // late reward itself.
        stage_data_info_manager::getInstance().save_to_client(current_level());
        logic::save_data::save_data_manager::getInstance().sync();
        return true;
    }
    (io_reward.type() == obj::reward_enum::TYPE_EQUIPMENT ? gain_equipment_during_game_vec
                                                          : gain_reward_during_game_vec)
        .push_back(io_reward);
    return true;
}

// Looks only at pieces dropped during play; equipment still waiting in gain_reward_vec_ doesn't
// count.
bool game_data::did_gain_equipment_during_game(int in_equipment_index) const {
    return logic::stage_reward::find_reward(gain_equipment_during_game_vec, obj::reward_enum::TYPE_EQUIPMENT,
                                            in_equipment_index);
}

game_data::reward_vec game_data::total_gain_reward_during_game_vec() const {
    return joined(gain_reward_during_game_vec, gain_equipment_during_game_vec);
}

bool game_data::take_reward() {
    // The flag is raised before anything is paid, so a second call pays nothing and returns false.
    // It also switches add_reawrd_during_game to granting at once.
    if (std::exchange(did_take_reward_, true)) return false;
    logic::user::user_data::getInstance().gold_add(gain_gold(), GRANT_REASON);
    // The ruby tally is paid before the loop because grant adds each ruby reward to that same
    // tally. Paid afterwards, those rubies would be counted again.
    logic::user::user_data::getInstance().ruby_add(gain_ruby(), GRANT_REASON);
    for (const obj::reward_data& reward : joined(gain_reward_vec_, total_gain_reward_during_game_vec()))
        grant(*this, gain_gold_using_gold_box_, gain_equipment_info_vec_, reward);
    return true;
}

game_data::reward_vec game_data::total_gain_reward_vec() const {
    // Each piece put in the bag is listed as one type-8 reward with the piece attached.
    reward_vec pieces;
    for (const auto& piece : gain_equipment_info_vec_)
        pieces.push_back({obj::reward_enum::TYPE_EQUIPMENT, piece->equipment_index(), 1, 1, piece});
    // Rolled equipment is left out because the pieces stand for it, so a piece the bag refused
    // isn't listed. A rolled card, a rolled piece that was granted and one dropped reward give
    // three entries: card, drop, piece. Before anything is granted, no pieces appear.
    return joined(joined(without_equipment(gain_reward_vec_), gain_reward_during_game_vec), pieces);
}

} // namespace packbound::stages::game
