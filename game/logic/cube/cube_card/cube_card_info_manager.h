#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/stat_obj/pick_cards.h"

namespace packbound::logic::cube::cube_card {

/// The cards of one type that the player holds.
using cube_card_info = logic::util::holding;

/// Where the cube cards are kept: a record of their own, with the server's hooks beside it.
struct cube_card_record {
    static void save();
    static void card_add(int in_type, int in_count);
    static void card_sub(int in_type, int in_count);
};

/// The player's cube pick cards, by cube_enum::GRADE_*.
class cube_card_info_manager : public stat_obj::pick_cards<cube_card_record>,
                               public engine::singleton<cube_card_info_manager> {};

} // namespace packbound::logic::cube::cube_card
