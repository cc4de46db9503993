/*
 * Starts the body in its idle animation and dresses it from a loadout on request.
 */
#include "game/obj/monster/ui/type/varid/body_varid.h"

namespace packbound::obj {

body_varid::body_varid(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                       engine::callback<const std::string&> in_on_ani_complete)
    : body_hero_type(in_set, in_factory, std::move(in_on_ani_complete)) {
    ani_idle();
}

bool body_varid::reset_equip(const unit_inventory_data* in_loadout) {
    if (!in_loadout) return false;
    // Stripping first keeps a piece of an earlier loadout from showing where the new one has none.
    reset_texture();
    // A missing piece or design is skipped.
    for (const equipment_base_data* design : designs_of(*in_loadout)) refresh_equipment_internal(design);
    return true;
}

} // namespace packbound::obj
