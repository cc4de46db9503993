#include "game/obj/game_obj/monster/ui/game_obj_monster.h"

#include "game/obj/game_obj/monster/logic/state/game_obj_monster_states.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

bool game_obj_monster::set_move() {
    if (is_dead()) return false;
    if (move_vel() == 0)
        state_machine().change_state<game_obj_enemy_team::state_find_target>();
    else
        state_machine().change_state<game_obj_enemy_team::state_move_short_range>();
    return true;
}

bool game_obj_monster::set_idle() {
    state_machine().change_state<game_obj_enemy_team::state_idle>();
    return true;
}

void game_obj_monster::init_hp_gauge() { unit::init_hp_gauge("gauge/hp_monster", gauge_place::head); }

// Every pet of the list forgets, those sitting the fight out too.
bool game_obj_monster::reset_opponent_target() const {
    if (hero* const the_hero = battlefield::get_hero()) the_hero->reset_target();
    if (const pet_list* const list = battlefield::pets())
        for (const auto& member : list->data()) member->reset_target();
    if (const game_obj_list_abstract* const objs = battlefield::my_objs())
        for (const auto& obj : objs->data()) obj->reset_target();
    return true;
}

} // namespace packbound::obj
