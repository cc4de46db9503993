/*
 * Gives each side its own list type, which looks up an object's row, has the factory build it for
 * that side and starts its loading once it is placed.
 */
#pragma once

#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/ui/game_obj_factory.h"

namespace packbound::obj {

/// The field objects of one side.
template <bool IsMonsterSide> class game_obj_list : public game_obj_list_abstract {
public:
    using game_obj_list_abstract::game_obj_list_abstract;

private:
    engine::ref<unit> make_obj(int in_id, int in_index, const summoner_stat& in_stat,
                               const game_obj_additional_info& in_info) override {
        const game_obj_data* const row = game_obj_table::getInstance().get_data_using_index(in_index);
        if (!row) return nullptr;
        return game_obj_factory::make({in_id, row, IsMonsterSide, in_stat, in_info});
    }
    // The cast is unchecked: whatever is placed in this list must be a game_obj.
    void on_placed(unit& in_obj) override { static_cast<game_obj&>(in_obj).load(); }
};

using game_obj_list_my = game_obj_list<false>;
using game_obj_list_monster = game_obj_list<true>;

} // namespace packbound::obj
