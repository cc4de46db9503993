#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/stat_obj/pick_cards.h"

namespace packbound::logic::equipment::equipment_card {

/// The cards of one type that the player holds.
using equipment_card_info = logic::util::holding;

/// The player's equipment pick cards, by equipment_card_enum::TYPE_*.
class equipment_card_info_manager : public stat_obj::pick_cards, public engine::singleton<equipment_card_info_manager> {
    void save_record() override;
    void report_count(int in_type, int in_count, bool in_is_use) override;
};

} // namespace packbound::logic::equipment::equipment_card
