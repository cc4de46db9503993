#include "game/obj/hero/unit_model_hero.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/hero/outfit.h"

namespace packbound::obj {

bool unit_model_hero::reset_equip() {
    using namespace logic::equipment::equipment_enum;
    const outfit::full_set_info* set = outfit::current_info();
    if (!set || !reset_texture()) return false;
    if (const outfit::full_set_data* row = outfit::current_row()) {
        for (const int dress_index : row->dress_index_vec) wear_dress(dress_index);
    }
    for (const int slot : {TYPE_WEAPON, TYPE_SHIELD, TYPE_ARMOR}) wear(outfit::get_piece(*set, slot, is_pvp_mode_));
    return true;
}

} // namespace packbound::obj
