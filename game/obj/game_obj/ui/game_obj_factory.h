#pragma once

#include "game/obj/game_obj/ui/game_obj.h"

namespace packbound::obj {

/// Makes the field object of a kind for one side. One whose kind has no row is listed but never set up.
class game_obj_factory_abstract {
public:
    virtual ~game_obj_factory_abstract() = default;
    virtual engine::ref<game_obj::game_obj> make(int /*in_id*/, int /*in_index*/, int /*in_summoner_attack*/,
                                                 int /*in_summoner_defence*/, int /*in_summoner_hp*/,
                                                 const game_obj_additional_info& /*in_info*/ = {}) const {
        return nullptr;
    }
};

} // namespace packbound::obj
