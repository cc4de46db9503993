/*
 * Moves pieces between the owned list and the used list and keeps the units' rebirth stats in
 * step. Using a piece records it, takes it from the owned list and then applies its stats; a paid
 * reset clears one unit's stats, returns its pieces and drops their records. The used records are
 * the source from which the stats can be rebuilt at any time. Hero stats go to the full set in
 * use, pet stats through the pet managers.
 */
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"

#include <vector>

#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/sound/sound_manager.h"

namespace packbound::logic::rebirth_piece {

using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;
using rebirth_piece_use::rebirth_piece_use_info;
using rebirth_piece_use::rebirth_piece_use_info_manager;

namespace {

// The piece starts at -1 and is numbered by the owned list, so it may return under another index
// than it had before use. Its lines are copies, so they outlast the record.
void give_back(const rebirth_piece_use_info& in_record) {
    const auto piece = engine::make<rebirth_piece_info>(-1, in_record.type(), in_record.point());
    piece->clone_stat(in_record.stat_vec());
    rebirth_piece_info_manager::getInstance().add(piece);
}

} // namespace

bool rebirth_piece_manager::stat_add(const rebirth_piece_use_info* in_record, bool in_need_refresh) {
    if (in_record->unit_type() == UNIT_TYPE_HERO) {
        auto* set = dress::full_set::full_set_manager::getInstance().current_full_set_info();
        // Without a current set there is nothing to hold the stats, and the answer is false.
        return set && set->rebirth_stat_add(in_record, in_need_refresh);
    }
    if (in_record->unit_type() == UNIT_TYPE_PET)
        return obj::pet_manager::getInstance().rebirth_stat_add(in_record, in_need_refresh);
    return false;
}

void rebirth_piece_manager::stat_reset(int in_unit_type, int in_unit_index, bool in_need_refresh) {
    if (in_unit_type == UNIT_TYPE_HERO) {
        if (auto* set = dress::full_set::full_set_manager::getInstance().current_full_set_info())
            set->rebirth_stat_reset(in_need_refresh);
    }
    if (in_unit_type == UNIT_TYPE_PET)
        obj::pet_manager::getInstance().rebirth_stat_reset(in_unit_index, in_need_refresh);
}

bool rebirth_piece_manager::use_piece(int in_piece_index, int in_unit_type, int in_unit_index) {
    rebirth_piece_info_manager& owned = rebirth_piece_info_manager::getInstance();
    const rebirth_piece_info* piece = owned.get_info_using_index(in_piece_index);
    if (!piece) return false;
    // A unit accepts only a piece that is on record as used.
    rebirth_piece_use_info* record =
        rebirth_piece_use_info_manager::getInstance().add(piece, in_unit_type, in_unit_index);
    if (!record) return false;
    // Comes after the record is made, because the record copies its kind, point and lines from the
    // piece still held by the owned list.
    owned.remove(in_piece_index, true, true, true);
    sync_saves();
    // A refusal skips the event and the sound, but the move from owned to used has already been
    // saved.
    if (!stat_add(record, true)) return false;

    dispatch_event(EVENT_REBIRTH_PIECE_USE, in_unit_type, in_unit_index, record);
    sound_manager::getInstance().play_effect(sound_enum::SOUND_POTION);
    return true;
}

bool rebirth_piece_manager::reset_piece(int in_unit_type, int in_unit_index) {
    constexpr int GOODS = shop::shop_enum::TYPE_REBIRTH_PIECE_RESET;
    const auto price = shop::shop_manager::getInstance().calc_product_cost_info(GOODS);
    // A missing price stops the test before any charge, and a refused charge returns with stats
    // and records untouched.
    if (!price || !user::user_data::getInstance().sub_cost(static_cast<int>(price->pay_type), price->cost, ""))
        return false;
    shop::shop_connect_manager::getInstance().buy_goods(GOODS, false, false);

    stat_reset(in_unit_type, in_unit_index, true);
    // Every piece comes back first; the records go afterwards.
    rebirth_piece_use_info_manager& used = rebirth_piece_use_info_manager::getInstance();
    // Indexes are collected because removing a record inside the loop would change the very vector
    // being walked. With records 0, 2 and 5, of which 0 and 5 belong to this unit, two pieces come
    // back, then 0 and 5 are removed and 2 stays.
    std::vector<int> given_back;
    for (const rebirth_piece_use_info* record : used.item_vec()) {
        if (record->unit_type() != in_unit_type || record->unit_index() != in_unit_index) continue;
        give_back(*record);
        given_back.push_back(record->index());
    }
    for (const int index : given_back) used.remove(index);

    dispatch_event(EVENT_REBIRTH_PIECE_RESET, in_unit_type, in_unit_index);
    sync_saves();
    return true;
}

bool rebirth_piece_manager::refresh_use_piece() {
    // Clearing comes first because units add each record to what they already hold: a record worth
    // 10 would count as 20 after a second call. The false flags here and below ask for no refresh.
    obj::hero_manager::getInstance().rebirth_stat_reset(false);
    obj::pet_info_manager::getInstance().rebirth_stat_reset(false);
    const auto& records = rebirth_piece_use_info_manager::getInstance().item_vec();
    // By now the stats are cleared, so false still means that the units hold no rebirth stats.
    if (records.empty()) return false;
    // A record its unit refuses is passed over and kept for a later entry.
    for (const rebirth_piece_use_info* record : records) stat_add(record, false);
    return true;
}

} // namespace packbound::logic::rebirth_piece
