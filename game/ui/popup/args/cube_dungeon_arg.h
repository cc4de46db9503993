#pragma once

#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound {

/// The lobby and the result of a weekday dungeon read the chosen dungeon from its rules.
struct cube_dungeon_lobby_arg {};
struct cube_dungeon_result_arg {};

/// Which weekday dungeon the help explains, 0 to 5.
struct cube_dungeon_help_arg {
    int index = -1;
};

/// The special modes' row of the dungeon to enter, with its prices; none leaves the confirmation shut.
struct cube_dungeon_enter_confirm_arg {
    const logic::dungeon_special::data::dungeon_special_data* data = nullptr;
};

} // namespace packbound
