/*
 * Holds the list of owned full sets and answers questions that span all of them, such as whether a
 * piece is worn anywhere. Sets are found by a linear search on their index, which need not match
 * their position in the list. Changes made through this list are followed by a save of the whole
 * list, except while loading. Loading replaces the list, and the set in use is kept elsewhere, by
 * its index.
 */
#include "game/logic/dress/full_set/full_set_info_manager.h"

#include <algorithm>

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/data/save_data.h"
#include "game/logic/dress/full_set/full_set_connect_manager.h"
#include "game/logic/dress/full_set/full_set_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/util/saved_key.h"
#include "game/obj/hero/logic/hero_manager.h"

namespace packbound::logic::dress::full_set {

using equipment::equipment_enum;

using equipment::equipment_kind;
using full_set_enum::TYPE_NORMAL;

full_set_info* full_set_info_manager::get_item(int in_index) const {
    const int position = get_vec_index(in_index);
    return position < 0 ? nullptr : sets_[position].get();
}

int full_set_info_manager::get_vec_index(int in_index) const {
    for (int position = 0; position < item_length(); ++position)
        if (sets_[position]->index() == in_index) return position;
    return -1;
}

// The list keeps the set alive; the returned pointer is for use, not for keeping after the list is
// emptied or reloaded.
full_set_info* full_set_info_manager::add_item(int in_index, bool in_need_save) {
    if (get_item(in_index)) return nullptr;
    full_set_info* set = sets_.emplace_back(engine::make<full_set_info>(in_index));
    if (in_need_save) data::save_data::getInstance().save();
    return set;
}

// For a returning player the add is refused as a duplicate and does nothing, so it can be called
// at each start. Any known skill then marks the player as not new and ends the call before the
// starting skill and equipment are given.
bool full_set_info_manager::add_normal() {
    if (!data::local_data::getInstance().get_data_using_index(TYPE_NORMAL)) return false;
    add_item(TYPE_NORMAL);
    if (skill::info::skill_info_manager::getInstance().item_size() > 0) return false;
    skill::skill_manager::getInstance().add_basic_skill(TYPE_NORMAL);
    equipment::equipment_manager::getInstance().add_basic_equipment(TYPE_NORMAL);
    return true;
}

bool full_set_info_manager::check_equip_exception() {
    if (sets_.empty()) return false;
    // The hero's level is the same for all sets, so it is tested once before the loop.
    const bool is_below_51 = equipment_kind::is_below_level_for_grade_51(obj::hero_manager::getInstance().level());
    bool did_change = false;
    for (full_set_info* set : sets_) {
        // The second accessory and the armour are left as they are.
        for (const int slot :
             {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY}) {
            const auto* piece = obj::worn_piece(set->equipment_info(), slot);
            // A slot may be empty and a piece may have no table row; both are tested before the
            // grade is read.
            if (piece && piece->data() && is_below_51 && equipment_kind::is_grade_61(piece->data()->grade()))
                did_change |= set->unequip_equipment(slot);
        }
    }
    // One save covers all sets, and none is made when nothing came off.
    if (did_change) data::save_data::getInstance().save();
    return true;
}

// The setter caps the sum and remembers the value before it: 100 with a gain of 50 leaves 150 now
// and 100 as the previous value.
bool full_set_info_manager::add_exp(int in_index, double in_exp, double in_cost, bool in_send_server) {
    full_set_info* set = get_item(in_index);
    if (!set) return false;
    set->exp(set->exp() + in_exp);
    data::save_data::getInstance().save();
    // The sync comes after the save, so that the gain is already recorded when it starts.
    sync_saves();
    if (in_send_server) full_set_connect_manager::getInstance().exp_add(in_index, in_exp, 0, in_cost);
    return true;
}

// 0 stands both for a set without experience and for one that is not owned.
double full_set_info_manager::get_exp(int in_index) const {
    const full_set_info* set = get_item(in_index);
    return set ? set->exp() : 0;
}

// The slot is first turned into its piece type, so asking with either accessory slot gives the
// same answer.
bool full_set_info_manager::is_equipped_equipment(int in_type, int in_inventory_index) const {
    const int type = equipment_kind::piece_type_of_slot(in_type);
    return in_inventory_index >= 0 && std::any_of(sets_.begin(), sets_.end(), [&](const full_set_info* in_set) {
               return in_set->get_inventory_index(type) == in_inventory_index ||
                      (type == equipment_enum::TYPE_ACCESSORY &&
                       in_set->get_inventory_index(equipment_enum::TYPE_ACCESSORY2) == in_inventory_index);
           });
}

// Looks at the duel loadouts, which are separate from the equipment worn in the sets.
bool full_set_info_manager::is_equipped_equipment_pvp(int in_type, int in_inventory_index) const {
    return in_inventory_index >= 0 && std::any_of(sets_.begin(), sets_.end(), [&](const full_set_info* in_set) {
               return in_set->pvp_data().get_equipment_inventory_index(equipment_kind::piece_type_of_slot(in_type)) ==
                      in_inventory_index;
           });
}

// Each record is stored under its set's index, which loading reads back from the key.
engine::json full_set_info_manager::save() const {
    engine::json saved = engine::json::object();
    for (const full_set_info* set : sets_) saved.set(set->index(), set->save());
    return saved;
}

bool full_set_info_manager::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    sets_.clear();
    // Anything but an object has no sets to read.
    for (const auto& [key, record] : in_data.members()) {
        const int index = util::index_of_key(key);
        full_set_info* set = get_item(index);
        // Two keys that give the same index share one set, and the later record overwrites the
        // earlier. Saving is off here, because it would store a list that is only half read.
        if (!set) set = add_item(index, false);
        set->load(record);
    }
    return true;
}

} // namespace packbound::logic::dress::full_set
