/*
 * Ties a run to one row of the dungeon's table, chosen by the player's clear count when the run is
 * reset. That row gives the coins' worth and the number of groups in each act, while booked
 * rewards wait in the act slots until they are granted. `reset` opens the slots, and after `clear`
 * nothing can be booked until the next `reset`.
 */
#include "game/stages/boss_dungeon/game_data.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"

namespace packbound::stages::boss_dungeon {
namespace {

using logic::boss_dungeon::boss_dungeon_manager;

int clear_count() { return boss_dungeon_manager::getInstance().clear_count(); }

const logic::boss_dungeon::data::boss_dungeon_data* row_of(int in_index) {
    return logic::boss_dungeon::data::local_data::getInstance().get_data_using_index(in_index);
}

} // namespace

bool game_data::reset() {
    if (!game_data_abstract::reset()) return false;
    const auto* const played = row_of(clear_count());
    if (!played) return false;
    make_act_slots(*this);
    appear_count_e_ = played->get_enmey_appear_count(1);
    boss_card_drop_count_e_ = 0;
    // Kept for the whole run, so a clear booked before its end does not switch the groups to
    // another row.
    current_index_e_ = clear_count();
    set_gold_per_coin(played->coin_value);
    return true;
}

bool game_data::reset_appear_count() {
    const auto* const played = row_of(current_index_e_);
    if (!played) return false;
    // `wave_phase` must already name the new act, as the groups are read for it.
    appear_count_e_ = played->get_enmey_appear_count(wave_phase);
    return true;
}

bool game_data::grant(const obj::reward_data& in_reward) {
    // The dungeon's own cards go straight to the collection; only the boss's card may complete a boss deck.
    if (in_reward.type() != obj::reward_enum::TYPE_CARD ||
        in_reward.index() == logic::card::card_enum::INDEX_BOSS_ANDURIEL)
        return act_game_data::grant(in_reward);
    // An index that the card table does not know is refused before the collection is touched.
    if (!logic::card::data::local_data::getInstance().get_data_using_index(in_reward.index())) return false;
    return logic::card::info::card_info_manager::getInstance().add_item(in_reward.index(), -1, 0, true, false) !=
           nullptr;
}

bool game_data::clear() {
    drop_act_records(*this);
    boss_card_drop_count_e_ = 0;
    current_index_e_ = 0;
    return game_data_abstract::clear();
}

} // namespace packbound::stages::boss_dungeon
