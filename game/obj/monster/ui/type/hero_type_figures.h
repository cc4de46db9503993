#pragma once

#include <array>

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/model/body_hero_type.h"
#include "game/obj/unit/model/unit_model.h"

// What the enemies of the hero's build are drawn with.
namespace packbound::obj {

using logic::equipment::base_data::equipment_base_data;
/// The designs of a figure's weapon, shield and armour, in the order in which they are put on; null for none.
using designs = std::array<const equipment_base_data*, 3>;

/// The designs of a loadout's weapon, shield and armour; a missing piece or design is null.
designs designs_of(const unit_inventory_data& in_loadout);
/// The designs of three rows of the equipment table, in that order; a missing row or design is null.
designs designs_of(const std::array<int, 3>& in_equipment_indexes);

/// Gives a figure a body of the hero's build of that class, as a monster's load handling asks.
template <class Body>
bool init_hero_type_body(unit_model& io_model, unit::unit* in_unit, std::string_view in_bone_name,
                         std::string_view in_texture_name) {
    if (!can_init_body(io_model, in_unit)) return false;
    return attach_body(
        io_model,
        engine::make<Body>(get_armature_set(io_model), &kinemo_factory::getInstance(), ani_complete_callback(io_model)),
        in_bone_name, in_texture_name);
}

} // namespace packbound::obj
