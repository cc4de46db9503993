#pragma once

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/game_obj/my_team/ui/type/akadi_obj/game_obj_akadi_obj.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_ghost/game_obj_ghost.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_martin.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_slime.h"
#include "game/obj/game_obj/ui/martin_mini_kind.h"
#include "game/obj/game_obj/ui/of_index.h"

namespace packbound::obj {

class game_obj_monster_akadi_obj : public akadi_obj_kind<game_obj_monster> {
public:
    using akadi_obj_kind::akadi_obj_kind;
};

class game_obj_monster_ghost : public ghost_kind<game_obj_monster> {
public:
    using ghost_kind::ghost_kind;
};

class game_obj_monster_slime : public of_index<slime_kind<game_obj_monster>, game_obj_enum::INDEX_SLIME> {
public:
    using of_index::of_index;
};

class game_obj_monster_slime_red : public of_index<slime_kind<game_obj_monster>, game_obj_enum::INDEX_SLIME_RED> {
public:
    using of_index::of_index;
};

class game_obj_monster_martin_mini : public martin_mini_kind<game_obj_monster> {
public:
    using martin_mini_kind::martin_mini_kind;
};

class game_obj_monster_martin : public martin_kind<game_obj_monster> {
public:
    using martin_kind::martin_kind;
};

class game_obj_monster_skeleton : public of_index<game_obj_monster, game_obj_enum::INDEX_SKELETON> {
public:
    using of_index::of_index;
};

class game_obj_monster_skeleton_archer : public of_index<game_obj_monster, game_obj_enum::INDEX_SKELETON_ARCHER> {
public:
    using of_index::of_index;
};

} // namespace packbound::obj
