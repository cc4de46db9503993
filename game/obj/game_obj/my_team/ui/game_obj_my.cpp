/*
 * Picks the states of the player side's objects and makes the enemies forget their targets on
 * request. Speed is looked at before range, so a motionless object waits in place whether it
 * fights in melee or not.
 */
#include "game/obj/game_obj/my_team/ui/game_obj_my.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/game_obj/my_team/logic/state/game_obj_my_states.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

bool game_obj_my::set_move() {
    // A dead object keeps its current state, and false tells the caller so.
    if (is_dead()) return false;
    if (move_vel() == 0)
        enter_state(*this, &engine::instance<game_obj_my_team::state_find_target>());
    else if (range() == game_enum::RANGE_TYPE_SHORT)
        enter_state(*this, &engine::instance<game_obj_my_team::state_move_short_range>());
    else
        enter_state(*this, &engine::instance<game_obj_my_team::state_move>());
    return true;
}

bool game_obj_my::set_idle() {
    enter_state(*this, &engine::instance<game_obj_my_team::state_idle>());
    return true;
}

// Like a monster's, its cast asks nothing of its life: a fallen one waits for the list to take it away.
bool game_obj_my::set_skill_state() {
    // The disposed check comes first, so a torn-down object is asked nothing about its skill; an
    // index of -1 means it has none.
    if (disposed() || skill_index() == -1 || !is_skill_cooltime_ok()) return false;
    enter_state(*this, &engine::instance<game_obj_my_team::state_use_skill>());
    return true;
}

void game_obj_my::init_hp_gauge() {
    obj::unit::init_hp_gauge(*ui_, height(), embed_image_ingame_name::gauge_hp, obj::unit::gauge_place::feet);
}

bool game_obj_my::reset_opponent_target() const {
    for (unit* const opponent : battlefield::enemy_side()) {
        if (!opponent->is_dead()) opponent->reset_target();
    }
    return true;
}

} // namespace packbound::obj
