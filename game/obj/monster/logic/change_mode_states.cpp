/*
 * Carries a monster through its change of form: it backs off, pauses in the bridge state and then
 * changes mode, while a separate state restarts the battle. The states are singletons shared by
 * all monsters, so the goal and the pause are kept on the monster itself.
 */
#include "game/obj/monster/logic/change_mode_states.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/ui/bubble_msg_effect.h"

namespace packbound::obj {
namespace {

constexpr double BACK_STEP_DISTANCE = 150;
constexpr double BACK_STEP_MIN_Y = 150;
constexpr double BACK_STEP_SPEED_FACTOR = 0.7;
constexpr double PAUSE_BEFORE_CHANGE = 1;

monster& as_monster(unit* in_unit) { return static_cast<monster&>(*in_unit); }

void halt_battle(const monster& in_monster) {
    if (in_monster.owner()) in_monster.owner()->dispatch_change_mode_ready();
}

} // namespace

void state_back_step::enter(unit* in_unit) {
    const double goal = in_unit->y() - BACK_STEP_DISTANCE;
    // A goal below the minimum cancels the retreat: from y 400 the monster backs off to 250, but
    // from 200 it would reach 50, so it stays at 200.
    as_monster(in_unit).set_back_step_dest_y(goal < BACK_STEP_MIN_Y ? in_unit->y() : goal);
    halt_battle(as_monster(in_unit));
}

void state_back_step::execute(unit* in_unit, double in_elapsed_time) {
    monster& self = as_monster(in_unit);
    self.set_y(self.y() - BACK_STEP_SPEED_FACTOR * self.move_vel() * in_elapsed_time);
    if (self.y() > self.back_step_dest_y()) return;
    // The last step may overshoot, so the monster is set exactly on its goal before the pause
    // begins.
    self.set_y(self.back_step_dest_y());
    self.set_bridge_state(PAUSE_BEFORE_CHANGE, &state_change_mode::getInstance());
}

// Only the elapsed time restarts here; the duration and the next state were set before entry and
// must survive.
void state_bridge::enter(unit* in_unit) { as_monster(in_unit).bridge_data().total_time = 0; }

void state_bridge::execute(unit* in_unit, double in_elapsed_time) {
    auto& pause = as_monster(in_unit).bridge_data();
    pause.total_time += in_elapsed_time;
    if (pause.total_time < pause.duration) return;
    // Without a next state the monster falls back to idle.
    in_unit->state_machine().change_state(pause.next_state ? pause.next_state : &state_idle::getInstance());
}

// Clears the request, so a later pause does not inherit this one's next state.
void state_bridge::exit(unit* in_unit) { as_monster(in_unit).bridge_data().reset(); }

void state_change_mode::enter(unit* in_unit) {
    halt_battle(as_monster(in_unit));
    as_monster(in_unit).change_mode();
    game_etc_manager::getInstance().bubble_show(bubble_msg_effect::TYPE_SURPRISE);
}

void state_battle_resume::enter(unit*) { game_manager::getInstance().dispatch_event(game_enum::EVENT_BATTLE_START); }

} // namespace packbound::obj
