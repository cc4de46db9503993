#pragma once

#include <string>
#include <vector>

#include "engine/runtime/callback.h"
#include "game/ui/popups/common/common_popup_data.h"

namespace packbound {

/// The duel's message popup: a message, a red note, the close button or not, and its buttons.
struct pvp_hero_common_popup_arg {
    std::string msg;
    std::string msg2;
    bool is_show_close_btn = false;
    std::vector<common_popup_btn_data> btn_vec;
};

/// The duel's pause: go on, or leave; whether the duel is over, and whether it is counted.
struct pvp_hero_pause_arg {
    engine::callback<> callback1;
    engine::callback<> callback2;
    bool is_result_mode = false;
    bool is_free_match = false;
};

/// The lobby over the arena takes nothing.
struct pvp_hero_lobby_arg {};

/// The duel's entrance takes nothing.
struct pvp_hero_ready_arg {};

/// The duel loadout editor always shows the player's own hero.
struct character_manage_pvp_arg {};

} // namespace packbound
