#pragma once

#include "game/obj/game_obj/monster/ui/game_obj_factory_monster.h"
#include "game/obj/game_obj/ui/game_obj_list.h"

namespace packbound::obj {

/// The enemies' field objects.
class game_obj_list_monster : public game_obj_list<game_obj_factory_monster> {
public:
    using game_obj_list::game_obj_list;
};

} // namespace packbound::obj
