#include "game/contents/blacksmith_reinforcement/equipment/list/list.h"

#include "game/contents/blacksmith_reinforcement/places.h"

namespace packbound::contents::blacksmith_reinforcement::equipment::list {

bool list::make(const engine::texture_atlas* in_atlas,
                const blacksmith::equipment_offer::reinforcement_request* in_request) {
    reset();
    if (!in_atlas || !in_request) return false;
    auto* const current =
        const_cast<equipment_info*>(in_request->select_type == SELECT_TYPE_MAIN ? in_request->equipment_info_slot_main
                                                                                : in_request->equipment_info_slot_sub);
    return fill_offer(in_atlas, blacksmith::equipment_offer::reinforcement(*in_request), current);
}

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list
