#pragma once

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/game_obj/ui/of_index.h"

namespace packbound::obj {

template <class Base> class skeleton_archer_kind : public Base {
public:
    using Base::Base;

protected:
    bool reset_stat() override {
        if (!Base::reset_stat()) return false;
        if (!this->is_monster_side()) this->add_damage_ratio(this->info_.damage_add_ratio);
        return true;
    }
};

class game_obj_skeleton_archer
    : public of_index<skeleton_archer_kind<game_obj_my_monster>, game_obj_enum::INDEX_SKELETON_ARCHER> {
public:
    using of_index::of_index;
};

} // namespace packbound::obj
