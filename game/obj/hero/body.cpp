/*
 * Dresses the hero's figure from the full set in use, first with the set's dress items and then
 * with its equipped pieces. Construction does this once before the idle pose starts, and later
 * calls repeat it when the outfit changes.
 */
#include "game/obj/hero/body.h"

#include "game/logic/dress/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/obj/hero/outfit.h"

namespace packbound::obj {

hero::hero::body::body(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                       engine::callback<const std::string&> in_on_ani_complete, bool in_is_pvp_mode)
    : body_hero_type(in_set, in_factory, std::move(in_on_ani_complete)), is_pvp_mode_(in_is_pvp_mode) {
    reset_equip(nullptr);
    ani_idle();
}

bool hero::hero::body::reset_equip(const unit_inventory_data*) {
    using logic::equipment::equipment_enum;
    const outfit::full_set_info* set = outfit::current_info();
    // Leaves before the texture is reset, so without a set the figure keeps its present look.
    if (!set) return false;
    reset_texture();
    if (const outfit::full_set_data* row = outfit::current_row()) {
        for (const int dress_index : row->dress_index_vec())
            set_equip(logic::dress::local_data::getInstance().get_data_using_index(dress_index));
    }
    // The pieces go on after the dress items, and an empty slot is skipped. Without a row, these
    // pieces are all that is put on.
    for (const int slot : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ARMOR}) {
        const auto* piece = outfit::get_piece(*set, slot, is_pvp_mode_);
        if (piece) refresh_equipment_internal(piece->base_data());
    }
    return true;
}

bool hero::hero::body::ani_equip() { return start_ani(unit_enum::ANI_NAME_EQUIP); }
bool hero::hero::body::ani_equip_point() { return start_ani(unit_enum::ANI_NAME_EQUIP_POINT); }

} // namespace packbound::obj
