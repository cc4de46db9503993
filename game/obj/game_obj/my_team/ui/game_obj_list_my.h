/*
 * Gives the shared object list a factory that builds player-side types, handing the factory's
 * ownership to the base.
 */
#pragma once

#include "game/obj/game_obj/my_team/ui/game_obj_factory_my.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"

namespace packbound::obj {

/// The player's field objects.
class game_obj_list_my : public game_obj_list_abstract {
public:
    explicit game_obj_list_my(engine::container* in_layer)
        : game_obj_list_abstract(in_layer, std::make_unique<game_obj_factory_my>()) {}
};

} // namespace packbound::obj
