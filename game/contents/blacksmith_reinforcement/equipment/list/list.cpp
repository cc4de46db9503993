#include "game/contents/blacksmith_reinforcement/equipment/list/list.h"

#include "game/contents/blacksmith_reinforcement/places.h"

namespace packbound::contents::blacksmith_reinforcement::equipment::list {

bool list::make(const engine::texture_atlas* in_atlas,
                const blacksmith::equipment_offer::reinforcement_request* in_request) {
    reset();
    if (!in_atlas || !in_request) return false;
    current_slot_equipment_info_ =
        const_cast<equipment_info*>(in_request->select_type == SELECT_TYPE_MAIN ? in_request->equipment_info_slot_main
                                                                                : in_request->equipment_info_slot_sub);
    // The grid was reset just before: the build does not reset it a second time.
    skip_next_fill_reset();
    blacksmith::make_forge_cells(*this, in_atlas, blacksmith::equipment_offer::reinforcement(*in_request));
    return true;
}

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list
