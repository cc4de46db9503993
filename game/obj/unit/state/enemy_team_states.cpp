/*
 * Runs the enemy side's walking and striking, one act call at a time. Both walking states take
 * their target from state_move_short_range::find_target and pass it to engage together with
 * state_attack. Between calls the target is known only by data().target_id, which is looked up
 * afresh, so no state keeps a unit pointer of its own. Enemies walk towards larger y.
 */
#include "game/obj/unit/state/enemy_team_states.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/util/chance.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/state/util/util_state.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/state/targeting.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::enemy_team {
namespace {

using namespace unit_enum;

bool strikes_whole_row(const unit& in_unit) {
    // The is_monster test also backs the static_cast to monster in state_attack::act, so it has to
    // stay part of this condition.
    return in_unit.is_monster() &&
           (in_unit.index() == monster_enum::INDEX_BEAST || in_unit.index() == monster_enum::INDEX_BEAST2);
}

} // namespace

unit* state_move_short_range::get_unit_using_target_id(int in_id) {
    if (in_id == -1) return nullptr;
    if (hero* the_hero = battlefield::get_hero(); the_hero && the_hero->id() == in_id) return the_hero;
    unit* found = battlefield::pets() ? battlefield::pets()->get_item_using_id(in_id) : nullptr;
    return found || !battlefield::my_objs() ? found : battlefield::my_objs()->get_item_using_id(in_id);
}

unit* state_move_short_range::find_target(unit& in_unit, bool in_is_force) {
    if (unit* kept = get_unit_using_target_id(in_unit.data().target_id); kept && !kept->is_dead()) return kept;
    unit* chosen = util_state::find_target(in_unit, in_is_force);
    // A null choice is passed on as well, and the answer of set_attack_target is not used here.
    in_unit.set_attack_target(chosen);
    return chosen;
}

int state_move_short_range::move_y(unit& in_unit, double in_distance, const unit* in_target, bool in_is_force) {
    // This index never takes a step: the collision answer lets the melee state engage at whatever
    // distance the target stands.
    if (in_unit.index() == monster_enum::INDEX_ANDURIEL) return MOVE_Y_RESULT_FAIL_COLLISION;
    if (!in_target && !in_is_force) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
    const double line = in_unit.y() + (in_unit.is_martin_mini() ? 0 : in_unit.reach());
    // With y 300 and reach 50 the line is 350: a target at origin_y 340 stops the walk, one at
    // exactly 350 still allows a step.
    if (in_target && line > in_target->origin_y()) return MOVE_Y_RESULT_FAIL_COLLISION;
    if (!battlefield::pets() && in_unit.index() != monster_enum::INDEX_MARTIN_MINI)
        return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
    in_unit.set_y(in_unit.y() + in_distance);
    return MOVE_Y_RESULT_OK;
}

void state_move::act(unit& in_unit, double in_elapsed_time) {
    using keeper = state_move_short_range;
    // A null target with force skips both target checks, so the step does not depend on having a
    // target.
    keeper::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, true);
    if (const unit* target = keeper::find_target(in_unit, false)) engage(in_unit, *target, state_attack::getInstance());
}

void state_move_short_range::act(unit& in_unit, double in_elapsed_time) {
    const unit* target = find_target(in_unit, true);
    if (!target) return;
    const bool did_step_aside = util_unit::move_x_enemy_team(in_unit, in_elapsed_time, *target);
    const int result = move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    // A sideways step in this call puts off the attack, so the fighter lines up first.
    if (result == MOVE_Y_RESULT_FAIL_COLLISION && !did_step_aside)
        engage(in_unit, *target, state_attack::getInstance());
}

void state_attack::act(unit& in_unit, double) {
    unit* target = state_move_short_range::get_unit_using_target_id(in_unit.data().target_id);
    // The lookup may give null or a dead unit, so keep_target has to rule before the target is
    // used below.
    if (!keep_target(in_unit, target) || !in_unit.is_attack_cooltime_ok()) return;
    if (strikes_whole_row(in_unit))
        static_cast<monster&>(in_unit).attack_same_line(target->range());
    else
        in_unit.attack(target);
}

} // namespace packbound::obj::enemy_team
