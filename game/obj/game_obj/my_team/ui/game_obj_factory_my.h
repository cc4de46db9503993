#pragma once

#include "game/obj/game_obj/ui/game_obj_factory.h"

namespace packbound::obj {

/// The player's side.
class game_obj_factory_my : public game_obj_factory_abstract {
public:
    engine::ref<game_obj::game_obj> make(int in_id, int in_index, const summoner_stat& in_stat,
                                         const game_obj_additional_info& in_info = {}) const override;
};

} // namespace packbound::obj
