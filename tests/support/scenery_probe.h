#pragma once

#include "game/stages/dungeon/bg/bg_list.h"
#include "game/stages/dungeon/intro/intro_list.h"

namespace packbound::stages::dungeon {

/// The pictures inside the dungeon's ground and entrance lists, for the tests that watch them scroll and load.
struct scenery_probe {
    static bg* ground(const bg_list& in_list) { return in_list.bg_; }
    static intro_dungeon* entrance(const intro_list& in_list) { return in_list.intro_dungeon_; }
    static bool is_loaded(const intro_dungeon& in_entrance) { return !in_entrance.img_vec_.empty(); }
    static double img_height(const intro_dungeon& in_entrance) { return in_entrance.img_height_; }
};

} // namespace packbound::stages::dungeon
