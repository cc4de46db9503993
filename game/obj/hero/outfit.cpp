/*
 * Checks the hero's ordinary pieces, slot by slot, against one equipment set.
 */
#include "game/obj/hero/outfit.h"

#include <algorithm>

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/set_data/local_data.h"

namespace packbound::obj::outfit {

using packbound::logic::equipment::equipment_enum;

using packbound::logic::equipment::equipment_kind;

// One empty slot or one foreign piece is enough for false, so three matching pieces out of four do
// not count. Pieces are compared by base index within their own slot, and the duel loadout is not
// looked at.
bool wears_whole_set(int in_set_index) {
    const full_set_info* worn = current_info();
    const auto* set = logic::equipment::set_data::local_data::getInstance().get_data_using_index(in_set_index);
    if (!worn || !set) return false;
    return std::all_of(equipment_kind::PIECE_TYPES.begin(), equipment_kind::PIECE_TYPES.end(), [&](unsigned in_slot) {
        const auto* piece = get_piece(*worn, in_slot, false);
        return piece && set->is_exist_equipment(in_slot, piece->base_index());
    });
}

} // namespace packbound::obj::outfit
