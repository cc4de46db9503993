#pragma once

#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/unit/battlefield.h"

// What the reviving pets ask of the battle, which carries the revival out.
namespace packbound::obj::revival_requests {

inline bool is_hero_dead() { return battlefield::get_hero() && battlefield::get_hero()->is_dead(); }
inline void revive_one() { game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_ONE); }

} // namespace packbound::obj::revival_requests
