/*
 * Rolls a run's rewards from the table row, one list per act. Each row is tried once per act
 * against that act's ratio, then against what earlier acts rolled, what the player may receive and
 * the room in the bag. Two limits apply, one per act and one for the whole run, so earlier acts
 * and earlier rows take the places first. The boss's card is added to the last act outside both
 * limits.
 */
#include "game/stages/fire_mountain/util/util_reward_make.h"

#include "engine/runtime/random.h"
#include "game/contents/fire_mountain/logic/data/fire_mountain_data.h"
#include "game/contents/fire_mountain/logic/fire_mountain_enum.h"
#include "game/logic/Session.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/reward/logic/reward_enum.h"

#include <algorithm>

namespace packbound::stages::fire_mountain::util {
namespace {

namespace fire_mountain_enum = contents::fire_mountain::logic::fire_mountain_enum;
using boss_dungeon::act_game_data;
using contents::fire_mountain::logic::data::fire_mountain_data;

bool has_rolled(const std::vector<act_game_data::reward_vec>& in_lists, int in_type, int in_index) {
    return std::any_of(in_lists.begin(), in_lists.end(), [&](const act_game_data::reward_vec& in_list) {
        return std::any_of(in_list.begin(), in_list.end(), [&](const obj::reward_data& in_reward) {
            return in_reward.type() == in_type && in_reward.index() == in_index;
        });
    });
}

// A deck is refused once it is complete or already held, and an item that converts to a buff doll
// type is refused while nobody is logged in.
bool is_barred(int in_type, int in_index) {
    if (in_type == obj::reward_enum::TYPE_DECK) {
        auto& decks = logic::deck::info::deck_info_manager::getInstance();
        return decks.is_complete(in_index) || decks.get_item(in_index);
    }
    return in_type == obj::reward_enum::TYPE_ITEM &&
           obj::item_enum::convert_buff_doll_type_using_index(in_index) != -1 &&
           !logic::Session::getInstance().did_login();
}

// Cuts off the fraction and lifts the result to at least 1: 2.9 becomes 2, and 0 becomes 1.
int bound(double in_value) { return std::max(1, static_cast<int>(in_value)); }

} // namespace

bool util_reward_make::set_info(std::vector<act_game_data::reward_vec>& out_lists, const fire_mountain_data* in_record,
                                int in_boss_deck_index) const {
    // Nothing is appended on failure. Past this point the answer is true, even if every list comes
    // out empty.
    if (!in_record || in_record->reward_vec().empty()) return false;
    // Runs on across the acts, unlike `made`, which starts again at 0 for each.
    int count = 0;
    for (int slot = 0; slot < static_cast<int>(fire_mountain_enum::MAX_ACT); ++slot) {
        act_game_data::reward_vec rolled;
        const int bag = logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count();
        int made = 0;
        for (const auto& row : in_record->reward_vec()) {
            if (count >= static_cast<int>(fire_mountain_enum::TOTAL_REWARD_COUNT) ||
                std::ssize(rolled) >= static_cast<int>(fire_mountain_enum::MAX_REWARD_COUNT_IN_ACT))
                break;
            const double ratio = row.get_ratio(slot);
            // Skipped before the draw, as a draw of exactly 0 would otherwise let a ratio of 0
            // through.
            if (ratio <= 0) continue;
            // With a ratio of 0.3, a draw of 0.25 goes on and one of 0.31 drops the row.
            if (engine::random() > ratio) continue;
            const bool is_common_stone = row.reward_type() == obj::reward_enum::TYPE_INGREDIENT &&
                                         (row.reward_index() == 0 || row.reward_index() == 1);
            // `out_lists` holds the finished acts, so a reward rolled in one act is not rolled
            // again in a later one; the two common stones may repeat.
            if (!is_common_stone && has_rolled(out_lists, row.reward_type(), row.reward_index())) continue;
            if (is_barred(row.reward_type(), row.reward_index())) continue;
            if (row.reward_type() == obj::reward_enum::TYPE_EQUIPMENT) {
                // Equipment rolled for this act is not in the bag yet, so it is added to the bag's
                // count. Were the limit 50, a bag of 49 would let one piece through and refuse the
                // next.
                if (bag + made >= logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX) continue;
                ++made;
            }
            const int lo = bound(row.reward_value_min());
            // Keeps the range from turning over: a minimum of 5 with a maximum of 2 gives 5 to 5,
            // and the value is 5 without a draw.
            const int hi = std::max(lo, bound(row.reward_value_max()));
            const int value = hi == lo ? lo : game_util::rand_int(hi, lo);
            rolled.push_back({row.reward_type(), row.reward_index(), static_cast<double>(value), 1});
            ++count;
        }
        const bool is_boss_act = slot == static_cast<int>(fire_mountain_enum::MAX_ACT) - 1;
        // Needs a valid deck index, a card in the row and a deck that is still incomplete.
        if (is_boss_act && in_boss_deck_index >= 0 && in_record->boss_card_index() >= 0 &&
            !logic::deck::deck_manager::getInstance().is_complete(in_boss_deck_index))
            rolled.push_back({obj::reward_enum::TYPE_CARD, in_record->boss_card_index(), 1, 1});
        // An act without rewards still gets its empty list, so that positions keep matching acts;
        // this counts on `out_lists` being empty at the start.
        out_lists.push_back(std::move(rolled));
    }
    return true;
}

} // namespace packbound::stages::fire_mountain::util
