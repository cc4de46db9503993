#pragma once

#include <array>
#include <vector>

#include "engine/runtime/object.h"
#include "game/contents/pvp_hero/logic/ranking_data.h"
#include "game/obj/unit/stat/unit_rebirth_info.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::logic::cube::info {
class cube_info;
}

namespace packbound::obj {

/// Weapon, shield, accessory and armour: the slots of a loadout, and those that give the hero stats.
inline constexpr std::array LOADOUT_SLOTS{0, 1, 2, 4};

/// A whole loadout held as records rather than bag indexes: that of a duellist or of the bridge's keeper. Never saved.
struct unit_inventory_data {
    using equipment_info = logic::equipment::info::equipment_info;

    int lv = -1;
    int skill_index = -1;
    engine::ref<equipment_info> equipment_info_weapon;
    engine::ref<equipment_info> equipment_info_shield;
    engine::ref<equipment_info> equipment_info_accessory;
    engine::ref<equipment_info> equipment_info_armor;
    engine::ref<logic::cube::info::cube_info> cube_info;

    bool reset();
    /// Null empties the slot. False for a slot that a loadout lacks.
    bool set_equipment(unsigned in_slot, equipment_info* in_piece);
    equipment_info* get_equipment_info(unsigned in_slot) const;
    int get_equipment_inventory_index(unsigned in_slot) const;

    /// The piece need not be one of the player's.
    bool rebirth_piece_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece) {
        return in_piece && rebirth_info_.stat_add(in_piece, true);
    }
    const std::vector<stat_data>& rebirth_stat_vec() const { return rebirth_info_.stat_vec(); }
    /// The duel's wins and losses of this loadout; the record itself stays for the loadout's life.
    logic::pvp_hero::ranking_data& pvp_ranking_data() { return pvp_ranking_data_; }
    const logic::pvp_hero::ranking_data& pvp_ranking_data() const { return pvp_ranking_data_; }

private:
    unit_rebirth_info rebirth_info_;
    logic::pvp_hero::ranking_data pvp_ranking_data_{"", -1};
};

} // namespace packbound::obj
