/*
 * Builds, adds and removes the pieces of the inventory on top of the four typed lists of the base
 * store. The variants that take a table row roll a fresh piece and end in `add_item`, which
 * numbers a copy, lists it and then saves, syncs and reports as its flags and the grade ask.
 * Removal clears the duel loadouts before the base store drops the piece, because a freed index
 * can be given out again by the next add.
 */
#include "game/logic/equipment/info/equipment_info_manager.h"

#include <algorithm>

#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::logic::equipment::info {

namespace {
// The bound is itself out of range: a ring with a defence of exactly 120 is rolled again, one with
// 119 stays.
constexpr double BALELON_RING_DEFENCE_LIMIT = 120;
}

// The piece carries -1 as its inventory index until `add_item` numbers a copy of it. The result of
// the roll is not looked at, so an index without a row still yields a piece here, and `can_hold`
// turns it away later.
engine::ref<equipment_info> equipment_info_manager::make_info(int in_equipment_index) const {
    if (in_equipment_index < 0) return nullptr;
    auto piece = engine::make<equipment_info>(-1, in_equipment_index);
    piece->make_all_stat();
    return piece;
}

engine::ref<equipment_info> equipment_info_manager::make_info_using_data(const data::equipment_data* in_data) const {
    return in_data ? make_info(in_data->index()) : nullptr;
}

int equipment_info_manager::add_item(const equipment_info* in_item, int in_pay_type, double in_cost,
                                     bool in_is_send_server, bool in_is_save) {
    if (!in_item || stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return -1;
    // The number is chosen before the copy, and `clone` leaves it alone. A refusal below uses up
    // no number, since numbers are derived from the listed pieces only.
    const auto piece = engine::make<equipment_info>(lowest_free_index(*this), in_item->equipment_index());
    piece->clone(*in_item);
    if (!can_hold(*this, piece->equipment_index()) || !push(*this, piece)) return -1;
    last_push_info_ = piece;
    if (in_is_save) save_to_client(piece->type());
    if (in_is_send_server) {
        sync_saves();
        equipment_connect_manager::getInstance().add(piece, in_pay_type, in_cost);
    }
    // `data()` needs no null check, because `can_hold` has already refused a piece without a row.
    if (piece->data()->grade() == equipment_enum::GRADE_A)
        achievement::achievement_manager::getInstance().dispatch_complete(
            achievement::achievement_enum::ID_EQUIPMENT_GRADE_A_TAKE);
    return piece->inventory_index();
}

int equipment_info_manager::add_item_using_data(const data::equipment_data* in_data, int in_pay_type, double in_cost,
                                                bool in_is_save, bool in_is_send_server) {
    // The two flags change places here. Both are plain bools, so the compiler would not notice a
    // mix-up.
    return add_item(make_info_using_data(in_data), in_pay_type, in_cost, in_is_send_server, in_is_save);
}

int equipment_info_manager::add_item_using_data_index(int in_equipment_index, int in_pay_type, double in_cost,
                                                      bool in_is_save, bool in_is_send_server) {
    return add_item_using_data(data::local_data::getInstance().get_data_using_index(in_equipment_index), in_pay_type,
                               in_cost, in_is_save, in_is_send_server);
}

bool equipment_info_manager::remove_item(int in_inventory_index, bool in_is_save) {
    if (!get_item_using_inventory_index(in_inventory_index)) return false;
    // The wearers are the callers' own business (a sale takes the piece off first, the other ways never take a worn
    // piece), but a duel loadout holds the piece itself: left there, a sold piece would go on fighting and the next
    // piece given its index would count as held.
    equipment_manager& equipment = equipment_manager::getInstance();
    for (const dress::full_set::full_set_info* set : dress::full_set::full_set_info_manager::getInstance().item_vec())
        for (const int slot : obj::LOADOUT_SLOTS)
            if (set->pvp_data().get_equipment_inventory_index(slot) == in_inventory_index)
                equipment.set_equip_pvp(slot, obj::unit_enum::UNIT_TYPE_HERO, set->index(), -1, false);
    // The call names the base class because an unqualified one would come back to this override.
    return equipment_store::remove_item(in_inventory_index, in_is_save);
}

unsigned equipment_info_manager::total_size() const {
    const auto is_hammer_or_sword = [](const equipment_info* in_piece) {
        return equipment_kind::is_blacksmith_piece(in_piece->equipment_index());
    };
    // Ten pieces with three blacksmith pieces among the weapons take seven places. The counted
    // pieces are part of the base sum, so the unsigned subtraction cannot wrap.
    return equipment_store::total_size() -
           static_cast<unsigned>(std::count_if(weapon_vec_.begin(), weapon_vec_.end(), is_hammer_or_sword));
}

bool equipment_info_manager::is_exist_armor() const { return !armor_vec_.empty(); }

bool equipment_info_manager::check_exception() {
    bool did_roll = false;
    for (equipment_info* ring : get_item_vec(equipment_enum::TYPE_ACCESSORY)) {
        if (ring->equipment_index() != equipment_enum::INDEX_RING_BALELON_LV51) continue;
        const obj::stat_data* defence = ring->get_stat_using_index(obj::stat_enum::INDEX_DEFENCE);
        // The roll stands left of `||` so that it runs for every ring found; the other way round,
        // the first success would skip the rest. It replaces the price and all stats, not the
        // defence alone.
        if (defence && defence->value() >= BALELON_RING_DEFENCE_LIMIT) did_roll = ring->make_all_stat() || did_roll;
    }
    if (did_roll) save_to_client(equipment_enum::TYPE_ACCESSORY);
    return did_roll;
}

} // namespace packbound::logic::equipment::info
