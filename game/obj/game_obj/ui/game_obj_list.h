#pragma once

#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/ui/game_obj_factory.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"

namespace packbound::obj {

/// The field objects of one side, made by that side's factory.
template <class Factory> class game_obj_list : public game_obj_list_abstract {
public:
    using game_obj_list_abstract::game_obj_list_abstract;

private:
    engine::ref<unit::unit> make_obj(int in_id, int in_index, const summoner_stat& in_stat,
                                     const game_obj_additional_info& in_info) override {
        return factory_.make(in_id, in_index, in_stat, in_info);
    }
    Factory factory_;
};

} // namespace packbound::obj
