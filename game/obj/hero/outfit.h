#pragma once

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"

/// What the hero wears.
namespace packbound::obj::outfit {

using logic::dress::full_set::full_set_info;
using logic::dress::full_set::full_set_manager;
using logic::dress::full_set::data::full_set_data;

/// The row of the full set in use, or null.
inline const full_set_data* current_row() {
    const int index = full_set_manager::getInstance().current_full_set_index();
    return logic::dress::full_set::data::local_data::getInstance().get_data_using_index(index);
}

/// The player's record of the full set in use, or null.
inline full_set_info* current_info() { return full_set_manager::getInstance().current_full_set_info(); }

/// The piece in a slot of the set or of its duel loadout, or null.
inline const logic::equipment::info::equipment_info* get_piece(const full_set_info& in_set, unsigned in_slot,
                                                               bool in_is_pvp_mode) {
    return in_is_pvp_mode ? in_set.pvp_data().get_equipment_info(in_slot)
                          : obj::worn_piece(in_set.equipment_info(), in_slot);
}

/// Whether weapon, shield, accessory and armour all belong to one equipment set.
bool wears_whole_set(int in_set_index);

} // namespace packbound::obj::outfit
