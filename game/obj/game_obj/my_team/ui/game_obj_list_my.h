#pragma once

#include "game/obj/game_obj/my_team/ui/game_obj_factory_my.h"
#include "game/obj/game_obj/ui/game_obj_list.h"

namespace packbound::obj {

/// The player's field objects.
class game_obj_list_my : public game_obj_list<game_obj_factory_my> {
public:
    using game_obj_list::game_obj_list;
};

} // namespace packbound::obj
