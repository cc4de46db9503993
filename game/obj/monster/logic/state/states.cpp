/*
 * Carries out the walking, striking and form-changing of monsters. Each state is one shared
 * object, so whatever belongs to a single fighter, such as its target id, its back-step goal or
 * its pause, is kept in the fighter. Both walks look for a target and hand over to the attack
 * state, which finds the target again by its id on each tick. A change of form halts the battle,
 * runs through back step, pause and change, and is followed by the event that starts the battle
 * again.
 */
#include "game/obj/monster/logic/state/states.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/chance.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/state/util/util_state.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/targeting.h"
#include "game/obj/unit/util/util_unit.h"
#include "game/stages/game/effect/bubble_msg_effect.h"

namespace packbound::obj::enemy_team {
namespace {

using namespace unit_enum;

// The unit's type is tested first because the index of a field object comes from another table and
// could be 29 or 60 too. It also makes the cast to a monster in state_attack::act valid.
bool strikes_whole_row(const unit::unit& in_unit) {
    return is_monster(in_unit) &&
           (in_unit.index() == monster_enum::INDEX_BEAST || in_unit.index() == monster_enum::INDEX_BEAST2);
}

} // namespace

// Looks through the hero, then the pets, then the player's objects; -1 stands for no target. Any
// of the three may be absent. Callers must test for death themselves.
unit::unit* state_move_short_range::get_unit_using_target_id(int in_id) {
    if (in_id == -1) return nullptr;
    if (hero::hero* the_hero = battlefield::get_hero(); the_hero && the_hero->id() == in_id) return the_hero;
    unit::unit* found = battlefield::pets() ? battlefield::pets()->get_item_using_id(in_id) : nullptr;
    return found || !battlefield::my_objs() ? found : battlefield::my_objs()->get_item_using_id(in_id);
}

// A living target is kept without measuring its distance again, so a fighter does not switch when
// a better one comes near. A new choice goes to set_attack_target even when it is null.
unit::unit* state_move_short_range::find_target(unit::unit& in_unit, bool in_is_force) {
    if (unit::unit* kept = get_unit_using_target_id(in_unit.data().target_id); kept && !kept->is_dead()) return kept;
    unit::unit* chosen = util_state::find_target(in_unit, in_is_force);
    in_unit.set_attack_target(chosen);
    return chosen && !chosen->is_dead() ? chosen : nullptr;
}

// A collision here means near enough to strike. With y at 300 and a reach of 120 the line is 420:
// a target whose top edge is at 419 stops the walk, one at 420 still allows a step.
int state_move_short_range::move_y(unit::unit& in_unit, double in_distance, const unit::unit* in_target,
                                   bool in_is_force) {
    if (in_unit.index() == monster_enum::INDEX_ANDURIEL) return MOVE_Y_RESULT_FAIL_COLLISION;
    if (!in_target && !in_is_force) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
    // By the index alone: the field objects that borrow this step have indexes of their own table.
    const double line = in_unit.y() + (monster_enum::is_martin_mini(in_unit.index()) ? 0 : reach(in_unit));
    if (in_target && line > in_target->origin_y()) return MOVE_Y_RESULT_FAIL_COLLISION;
    if (!battlefield::pets() && in_unit.index() != monster_enum::INDEX_MARTIN_MINI)
        return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
    // The step is not cut short at the target, so the line may pass the top edge by up to one
    // step; the next call then answers a collision.
    in_unit.set_y(in_unit.y() + in_distance);
    return MOVE_Y_RESULT_OK;
}

void state_move::act(unit::unit& in_unit, double in_elapsed_time) {
    using keeper = state_move_short_range;
    // With a null target and force, the reach test is skipped and the walker goes on down.
    // Stepping before the search means that reach is measured from the new place.
    keeper::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, true);
    if (const unit::unit* target = keeper::find_target(in_unit, false))
        engage(in_unit, *target, state_attack::getInstance());
}

void state_move_short_range::act(unit::unit& in_unit, double in_elapsed_time) {
    // Forced, so that a melee monster picks somebody to walk to from anywhere on the field, not
    // just within its reach.
    const unit::unit* target = find_target(in_unit, true);
    if (!target) return;
    const bool did_step_aside = util_unit::getInstance().move_x_enemy_team(in_unit, in_elapsed_time, *target);
    const int result = move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    // While it is still moving sideways it does not attack, even if the target is already within
    // reach; the attack waits for a tick without a side step.
    if (result == MOVE_Y_RESULT_FAIL_COLLISION && !did_step_aside)
        engage(in_unit, *target, state_attack::getInstance());
}

void state_attack::act(unit::unit& in_unit, double) {
    // The target may have died or gone since the last tick, so the pointer can be null here.
    // keep_target has to be asked before the target is used below.
    unit::unit* target = state_move_short_range::get_unit_using_target_id(in_unit.data().target_id);
    if (!keep_target(in_unit, target) || !in_unit.is_attack_cooltime_ok()) return;
    if (strikes_whole_row(in_unit))
        static_cast<monster::monster&>(in_unit).attack_same_line(target->range());
    else
        in_unit.attack(target);
}

namespace {

constexpr double BACK_STEP_DISTANCE = 150;
constexpr double BACK_STEP_MIN_Y = 150;
constexpr double BACK_STEP_SPEED_FACTOR = 0.7;
constexpr double PAUSE_BEFORE_CHANGE = 1;

// The states below are given monsters only (`monster_state`).
monster::monster& as_monster(unit::unit* in_unit) { return static_cast<monster::monster&>(*in_unit); }

// The owning list is let go when a monster is disposed, so it is tested first.
void halt_battle(const monster::monster& in_monster) {
    if (in_monster.owner()) in_monster.owner()->dispatch_change_mode_ready();
}

} // namespace

void state_back_step::enter(unit::unit* in_unit) {
    if (!takes(in_unit)) return;
    // From y 400 the goal is 250. From 290 it would be 140, above the limit of 150, so the monster
    // keeps its place and goes on to the pause after its first tick.
    const double goal = in_unit->y() - BACK_STEP_DISTANCE;
    as_monster(in_unit).back_step_dest_y(goal < BACK_STEP_MIN_Y ? in_unit->y() : goal);
    halt_battle(as_monster(in_unit));
}

void state_back_step::execute(unit::unit* in_unit, double in_elapsed_time) {
    if (!takes(in_unit)) return;
    monster::monster& self = as_monster(in_unit);
    self.set_y(self.y() - BACK_STEP_SPEED_FACTOR * self.move_vel() * in_elapsed_time);
    if (self.y() > self.back_step_dest_y()) return;
    // The last step may overshoot, so the monster is put exactly on its goal before it pauses.
    self.set_y(self.back_step_dest_y());
    self.set_bridge_state(PAUSE_BEFORE_CHANGE, &state_change_mode::getInstance());
}

void state_bridge::enter(unit::unit* in_unit) {
    // Clears the elapsed time alone: set_bridge_state has already stored the duration and the next
    // state, and a full reset would lose them.
    if (takes(in_unit)) as_monster(in_unit).bridge_data().total_time = 0;
}

void state_bridge::execute(unit::unit* in_unit, double in_elapsed_time) {
    if (!takes(in_unit)) return;
    auto& pause = as_monster(in_unit).bridge_data();
    pause.total_time += in_elapsed_time;
    if (pause.total_time < pause.duration) return;
    // The expression copies the pointer before the call, so the reset in exit cannot clear it
    // under way. Without a next state the monster goes idle.
    enter_state(*in_unit, pause.next_state ? pause.next_state : &state_idle::getInstance());
}

void state_bridge::exit(unit::unit* in_unit) {
    if (takes(in_unit)) as_monster(in_unit).bridge_data().reset();
}

void state_change_mode::enter(unit::unit* in_unit) {
    if (!takes(in_unit)) return;
    // Halted here as well as in the back step, so the change does not depend on the way the
    // monster came to it.
    halt_battle(as_monster(in_unit));
    as_monster(in_unit).change_mode();
    game_etc_manager::getInstance().bubble_show(bubble_msg_effect::TYPE_SURPRISE);
}

void state_battle_resume::enter(unit::unit* in_unit) {
    if (!takes(in_unit)) return;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_BATTLE_START);
}

} // namespace packbound::obj::enemy_team
