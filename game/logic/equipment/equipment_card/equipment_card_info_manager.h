#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/stat_obj/pick_cards.h"

namespace packbound::logic::equipment::equipment_card {

/// The cards of one type that the player holds.
using equipment_card_info = logic::util::holding;

/// Where the equipment cards are kept: in the equipment's other record, with the server's hooks beside it.
struct equipment_card_record {
    static void save();
    static void card_add(int in_type, int in_count);
    static void card_sub(int in_type, int in_count);
};

/// The player's equipment pick cards, by equipment_card_enum::TYPE_*.
class equipment_card_info_manager : public stat_obj::pick_cards<equipment_card_record>,
                                    public engine::singleton<equipment_card_info_manager> {};

} // namespace packbound::logic::equipment::equipment_card
