/*
 * Declares the factory that picks the player-side class for each object index.
 */
#pragma once

#include "game/obj/game_obj/ui/game_obj_factory.h"

namespace packbound::obj {

/// The player's side.
class game_obj_factory_my : public game_obj_factory_abstract {
public:
    // The empty default for in_info applies only to calls made through this type.
    engine::ref<game_obj::game_obj> make(int in_id, int in_index, int in_summoner_attack, int in_summoner_defence,
                                         int in_summoner_hp,
                                         const game_obj_additional_info& in_info = {}) const override;
};

} // namespace packbound::obj
