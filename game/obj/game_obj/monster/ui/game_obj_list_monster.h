/*
 * Gives the shared object list a factory that builds enemy-side types; the factory's ownership
 * passes to the base together with the call.
 */
#pragma once

#include "game/obj/game_obj/monster/ui/game_obj_factory_monster.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"

namespace packbound::obj {

/// The enemies' field objects.
class game_obj_list_monster : public game_obj_list_abstract {
public:
    explicit game_obj_list_monster(engine::container* in_layer)
        : game_obj_list_abstract(in_layer, std::make_unique<game_obj_factory_monster>()) {}
};

} // namespace packbound::obj
