#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/stat_obj/pick_cards.h"

namespace packbound::logic::cube::cube_card {

/// The cards of one type that the player holds.
using cube_card_info = logic::util::holding;

/// The player's cube pick cards, by cube_enum::GRADE_*.
class cube_card_info_manager : public stat_obj::pick_cards, public engine::singleton<cube_card_info_manager> {
    void save_record() override;
    void report_count(int in_type, int in_count, bool in_is_use) override;
};

} // namespace packbound::logic::cube::cube_card
