/*
 * Gives enemy-side objects their states, looks and hp gauge, and clears the player side's targets
 * on request. Movement is chosen by speed alone and handed to the enemy-team state singletons.
 * Varid's ghost is the one kind set apart by index, and its brightness, model and armature
 * overrides must agree for it to show properly.
 */
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/logic/state/game_obj_monster_states.h"
#include "game/obj/game_obj/my_team/ui/type/game_obj_ghost/model_game_obj_ghost.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {
namespace {

bool is_varid_ghost(const game_obj_monster& in_obj) { return in_obj.index() == game_obj_enum::INDEX_GHOST_VARID; }

} // namespace

bool game_obj_monster::set_move() {
    if (is_dead()) return false;
    // A speed of exactly 0 means the object never walks; any other value, however small, sends it
    // closing in.
    if (move_vel() == 0)
        enter_state(*this, &engine::instance<game_obj_enemy_team::state_find_target>());
    else
        enter_state(*this, &engine::instance<game_obj_enemy_team::state_move_short_range>());
    return true;
}

bool game_obj_monster::set_idle() {
    enter_state(*this, &engine::instance<game_obj_enemy_team::state_idle>());
    return true;
}

void game_obj_monster::init() {
    game_obj::init();
    if (is_varid_ghost(*this)) set_bright(-1);
}

engine::ref<unit_model> game_obj_monster::init_model() const {
    // The model is made for the hero unit type because the look loaded into it later is the
    // hero's.
    if (is_varid_ghost(*this)) return engine::make<model_game_obj_ghost>(unit_enum::UNIT_TYPE_HERO);
    return game_obj::init_model();
}

bool game_obj_monster::init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) {
    if (is_varid_ghost(*this)) {
        const field_look look = hero_back_look();
        // Without a hero look nothing is loaded and the box stays untouched; the caller learns of
        // it through false.
        if (look.name.empty()) return false;
        // The body takes the size of the hero's box, so the row's file and offsets passed in play
        // no part for this kind.
        set_rect(look.box.width, look.box.height);
        return load_field_look(*model_, look);
    }
    return game_obj::init_armature_set(in_file, in_offset_x, in_offset_y);
}

void game_obj_monster::init_hp_gauge() {
    obj::unit::init_hp_gauge(*ui_, height(), embed_image_ingame_name::gauge_hp_monster, obj::unit::gauge_place::head);
}

// Every pet of the list forgets, those sitting the fight out too.
bool game_obj_monster::reset_opponent_target() const {
    // Hero, pets and objects are each checked for null on their own, so one missing group does not
    // keep the others from forgetting. Dead members are reset as well.
    if (hero::hero* const the_hero = battlefield::get_hero()) the_hero->reset_target();
    if (const pet_list* const list = battlefield::pets())
        for (const auto& member : list->items()) member->reset_target();
    if (const game_obj_list_abstract* const objs = battlefield::my_objs())
        for (const auto& obj : objs->data()) obj->reset_target();
    return true;
}

} // namespace packbound::obj
