/*
 * Puts together the enemy side's concrete objects by wrapping game_obj_monster in behaviour
 * templates, several of them shared with the player's side. Two templates here change only the
 * look: one borrows a monster's drawing, the other picks the slimes' front file. The concrete
 * classes add no code and merely fix the template arguments, so behaviour is changed in the
 * wrappers and reaches every class built on them.
 */
#pragma once

#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/game_obj/my_team/ui/type/akadi_obj/game_obj_akadi_obj.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_ghost/game_obj_ghost.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_martin.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_slime.h"
#include "game/obj/game_obj/ui/martin_mini_kind.h"
#include "game/obj/game_obj/ui/of_index.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"

namespace packbound::obj {

/// Wears the front view of that monster, on its own body box: the drawing stands on the box's feet where it stands on
/// the monster's, as the two files are drawn from different corners.
template <class Base, int MonsterIndex> class monster_twin_kind : public Base {
public:
    using Base::Base;

protected:
    // Without the monster's row it loads nothing, and so never acts.
    bool init_armature_set(const std::string&, double, double) override {
        // The row's own file and offsets are ignored; file name and box come from the monster's
        // data instead.
        const monster_data* const twin = monster_table::getInstance().get_data_using_index(MonsterIndex);
        if (!twin) return false;
        const model_box drawn = model_box::of(twin->base_stat());
        // Centres the drawing across the body and lines up the bottom edges. With a drawn box at
        // (-10, 5) sized 60 by 100 and a body of 40 by 80, x is -10 + (60 - 40) / 2 = 0 and y is 5
        // + 100 - 80 = 25, so both boxes end at 105.
        return load_field_look(*this->model_,
                               {"monster",
                                twin->filename(),
                                {drawn.offset_x + (drawn.width - this->width()) / 2,
                                 drawn.offset_y + drawn.height - this->height(), this->width(), this->height()}});
    }
};

/// The enemy's slimes face the player.
template <class Base> class front_slime_kind : public slime_kind<Base> {
public:
    using slime_kind<Base>::slime_kind;

protected:
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override {
        // The suffix goes on before the slime's own loading, so a row file "a" is loaded as "a_f"
        // and must exist under that name; the offsets stay the same.
        return slime_kind<Base>::init_armature_set(in_file + "_f", in_offset_x, in_offset_y);
    }
};

class game_obj_monster_akadi_obj : public akadi_obj_kind<game_obj_monster> {
public:
    using akadi_obj_kind::akadi_obj_kind;
};

class game_obj_monster_ghost : public ghost_kind<game_obj_monster> {
public:
    using ghost_kind::ghost_kind;
};

// The index is a template argument, so the constructor takes none and the two slimes need separate
// classes.
class game_obj_monster_slime : public of_index<front_slime_kind<game_obj_monster>, game_obj_enum::INDEX_SLIME> {
public:
    using of_index::of_index;
};

class game_obj_monster_slime_red : public of_index<front_slime_kind<game_obj_monster>, game_obj_enum::INDEX_SLIME_RED> {
public:
    using of_index::of_index;
};

// The look wrapper sits beneath the behaviour wrapper, so martin_mini_kind sees the monster's look
// as its base's own.
class game_obj_monster_martin_mini
    : public martin_mini_kind<monster_twin_kind<game_obj_monster, monster_enum::INDEX_MARTIN_MINI>> {
public:
    using martin_mini_kind::martin_mini_kind;
};

class game_obj_monster_martin : public martin_kind<monster_twin_kind<game_obj_monster, monster_enum::INDEX_MARTIN>> {
public:
    using martin_kind::martin_kind;
};

class game_obj_monster_skeleton : public of_index<monster_twin_kind<game_obj_monster, monster_enum::INDEX_SKELETON>,
                                                  game_obj_enum::INDEX_SKELETON> {
public:
    using of_index::of_index;
};

// monster_enum picks the drawing and game_obj_enum the object's row; the two numberings are
// separate and must not be swapped.
class game_obj_monster_skeleton_archer
    : public of_index<monster_twin_kind<game_obj_monster, monster_enum::INDEX_SKELETON_ARCHER>,
                      game_obj_enum::INDEX_SKELETON_ARCHER> {
public:
    using of_index::of_index;
};

} // namespace packbound::obj
