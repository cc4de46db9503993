/*
 * Finds the designs of a weapon, shield and armour, either from a loadout's pieces or from
 * equipment table rows. Both ways fill three slots in a fixed order, with null where a lookup
 * fails, so callers must check each slot.
 */
#include "game/obj/monster/ui/type/hero_type_figures.h"

#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::obj {
namespace {

const equipment_base_data* design_of(const unit_inventory_data::equipment_info* in_piece) {
    return in_piece ? in_piece->base_data() : nullptr;
}

const equipment_base_data* design_of(int in_equipment_index) {
    using namespace logic::equipment;
    const auto* piece = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    // Two steps: the equipment row gives a base index, and the base table gives the design for it.
    return piece ? base_data::local_data::getInstance().get_data_using_index(piece->base_index()) : nullptr;
}

} // namespace

designs designs_of(const unit_inventory_data& in_loadout) {
    return {design_of(in_loadout.equipment_info_weapon), design_of(in_loadout.equipment_info_shield),
            design_of(in_loadout.equipment_info_armor)};
}

designs designs_of(const std::array<int, 3>& in_equipment_indexes) {
    return {design_of(in_equipment_indexes[0]), design_of(in_equipment_indexes[1]), design_of(in_equipment_indexes[2])};
}

} // namespace packbound::obj
