/*
 * Fills the picker's grid for one request. make hands the shared cell builder a gather step, which
 * drops the earlier picks, notes the piece now in the slot and returns the pieces on offer;
 * without an atlas or a request it only resets.
 */
#include "game/contents/blacksmith_reinforcement/equipment/list/list.h"

#include "game/contents/blacksmith_reinforcement/places.h"

namespace packbound::contents::blacksmith_reinforcement::equipment::list {

bool list::make(const engine::texture_atlas* in_atlas,
                const blacksmith::equipment_offer::reinforcement_request* in_request) {
    if (!in_atlas || !in_request) {
        reset();
        return false;
    }
    const auto gather = [this, in_request] {
        // The grid stands reset: what it kept goes, and the slot's piece becomes the current one.
        select_item_.reset();
        select_ok_item_.reset();
        current_slot_equipment_info_ = const_cast<equipment_info*>(in_request->select_type == SELECT_TYPE_MAIN
                                                                       ? in_request->equipment_info_slot_main
                                                                       : in_request->equipment_info_slot_sub);
        return blacksmith::equipment_offer::reinforcement(*in_request);
    };
    // gather is handed over rather than run here, because its clearing belongs after the builder
    // has reset the grid.
    blacksmith::make_forge_cells(*this, in_atlas, gather, {}, [this] { forge_cells_made(*this); });
    return true;
}

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list
