/*
 * Ties a player-side object of the monster folder to one row, so its makers pass no index.
 */
#pragma once

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/game_obj/ui/of_index.h"

namespace packbound::obj {

class game_obj_judice : public of_index<game_obj_my_monster, game_obj_enum::INDEX_JUDICE> {
public:
    using of_index::of_index;
};

} // namespace packbound::obj
