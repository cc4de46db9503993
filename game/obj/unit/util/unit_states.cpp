/*
 * Implements the states that fighters of both sides share: being held, walking home, casting,
 * walking and striking. A state object may serve many fighters, so velocities, distances and flags
 * are written to the fighter or its unit_data, usually just before the state that reads them is
 * entered. Each step runs the timers first, and since these can kill the fighter or move it to
 * another state, the code checks the current state again before it goes on.
 */
#include "game/obj/unit/util/unit_states.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj {
namespace {

// Also keeps set_ready from dividing by zero.
constexpr double MIN_RETURN_HOME_SECONDS = 0.1;

void run_timers(unit::unit& in_unit, double in_elapsed_time) {
    in_unit.update_cooltime(in_elapsed_time);
    // Checked after the cooltimes have run, because one of them may just have killed the fighter.
    if (!in_unit.is_dead()) in_unit.update_equipment_sub_cooltime(in_elapsed_time);
}

void request_dark_layer(bool in_visible) {
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(in_visible, false);
}

} // namespace

void state_held::execute(unit::unit* in_unit, double in_elapsed_time) {
    // Only the buff timers advance, so skill and attack cooltimes stand still for as long as the
    // fighter is held.
    if (!in_unit->update_cooltime_buff(in_elapsed_time)) release(*in_unit);
}

bool enter_unless_dead(unit::unit& in_unit, unit_state& in_state) {
    if (in_unit.is_dead()) return false;
    enter_state(in_unit, &in_state);
    return true;
}

bool enter_unless_disposed(unit::unit& in_unit, unit_state& in_state) {
    if (in_unit.disposed()) return false;
    enter_state(in_unit, &in_state);
    return true;
}

bool go_home(unit::unit& in_unit, double in_duration, unit_state& in_return_home) {
    if (in_unit.disposed()) return false;
    // Must be stored before the state is entered, because its entry works out the velocity from
    // it.
    in_unit.data().return_home_duration = in_duration;
    enter_state(in_unit, &in_return_home);
    return true;
}

bool going_home::set_ready(unit::unit& in_unit) {
    // A tween still running would pull the fighter off the line while move sets its position.
    engine::kill_tweens_of(&in_unit);
    unit_data& data = in_unit.data();
    data.return_home_total_time = 0;
    const double seconds = data.return_home_duration;
    if (seconds < MIN_RETURN_HOME_SECONDS) return false;
    // Velocity is distance over time: from x 300 to a home at 100 in 2 seconds gives -100 per
    // second.
    data.set_return_home_velocity((data.home_x() - in_unit.x()) / seconds, (data.home_y() - in_unit.y()) / seconds);
    return true;
}

// Time, not position, decides the arrival. With a duration of 1 second and steps of 0.3, the
// fourth step brings the total to 1.2 and ends the walk; it also overshoots, which is why the
// position is then set to home exactly.
bool going_home::move(unit::unit& in_unit, double in_elapsed_time) {
    unit_data& data = in_unit.data();
    in_unit.set_position(in_unit.x() + data.return_home_velocity_x() * in_elapsed_time,
                         in_unit.y() + data.return_home_velocity_y() * in_elapsed_time);
    data.return_home_total_time += in_elapsed_time;
    if (data.return_home_total_time < data.return_home_duration) return true;
    in_unit.set_position(data.home_x(), data.home_y());
    return false;
}

void state_going_home::enter(unit::unit* in_unit) {
    if (!going_home::set_ready(*in_unit)) {
        // The state is left during its own entry, so nothing may follow that would start the
        // gliding motion over the idle one.
        enter_state(*in_unit, &idle_state());
        return;
    }
    ani_on_the_way(*in_unit);
}

void state_going_home::execute(unit::unit* in_unit, double in_elapsed_time) {
    if (!going_home::move(*in_unit, in_elapsed_time)) enter_state(*in_unit, &idle_state());
}

void state_casting::enter(unit::unit* in_unit) {
    if (!in_unit->ani_skill()) {
        // The cast is given up before the fighter walks on.
        finish(*in_unit);
        in_unit->set_move();
        return;
    }
    // Only a cast that has begun starts the full cooltime; after a refusal, the waiting cooltime
    // set by ani_skill stays.
    start_cooltime(*in_unit);
    // Kept on the fighter so that exit can tell whether this cast asked for the dark layer, even
    // if its skill has changed by then.
    in_unit->set_darkening_field(is_dark_layer_skill(*in_unit));
    if (in_unit->is_darkening_field()) request_dark_layer(true);
    game_manager& hub = game_manager::getInstance();
    hub.dispatch_event(game_enum::EVENT_CHARACTER_SORT_LAST, in_unit);
    if (announces(*in_unit)) hub.dispatch_event(game_enum::EVENT_ANI_READY_STATE_ENTER);
    // One that cast without a motion would wait for the end of one for ever.
    if (is_in_state(*in_unit, *this) && !in_unit->is_skill_ani_ing()) in_unit->set_move();
}

void state_casting::execute(unit::unit* in_unit, double in_elapsed_time) {
    run_timers(*in_unit, in_elapsed_time);
    // Should anything have replaced the animation, its end will never come.
    if (is_in_state(*in_unit, *this) && !in_unit->is_skill_ani_ing()) in_unit->set_move();
}

void state_casting::exit(unit::unit* in_unit) {
    // The requests are counted, so one that was never made must not close another caster's.
    const bool was_darkening = in_unit->is_darkening_field();
    // Cleared so that leaving a later cast does not take back a request twice.
    in_unit->set_darkening_field(false);
    if (was_darkening) request_dark_layer(false);
    finish(*in_unit);
    game_manager& hub = game_manager::getInstance();
    hub.dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL);
    // Sent on leaving whether or not the entry was announced, so listeners may get an exit without
    // an enter.
    hub.dispatch_event(game_enum::EVENT_ANI_READY_STATE_EXIT);
}

void state_fighting::advance_timers(unit::unit& in_unit, double in_elapsed_time) const {
    run_timers(in_unit, in_elapsed_time);
}

void state_fighting::execute(unit::unit* in_unit, double in_elapsed_time) {
    advance_timers(*in_unit, in_elapsed_time);
    // The timers may have ended this state, for instance with a stun, and acting now would run the
    // old state's behaviour in the new one.
    if (is_in_state(*in_unit, *this) && !in_unit->is_dead() && !in_unit->is_ani_ing()) act(*in_unit, in_elapsed_time);
}

void state_walking::enter(unit::unit* in_unit) {
    in_unit->ani_walk();
    // From here on the walk moves the fighter step by step, so leftover tweens must not move it as
    // well.
    engine::kill_tweens_of(in_unit);
}

void state_closing_in::enter(unit::unit* in_unit) {
    // Reset on each entry, so a sideways speed from an earlier approach does not carry over.
    in_unit->data().move_horizontal_v = in_unit->move_vel();
    state_walking::enter(in_unit);
}

void state_walking::engage(unit::unit& in_unit, const unit::unit& in_target, unit_state& in_attack_state) {
    // Measured before the change of state, so the attack state finds the gap from its first step
    // on.
    in_unit.data().target_dist_x = util_unit::getInstance().calc_dist_x_interval(in_unit, in_target);
    enter_state(in_unit, &in_attack_state);
}

bool state_striking::keep_target(unit::unit& in_unit, const unit::unit* in_target) {
    if (in_target && !in_target->is_dead() && !in_target->is_clocking()) return true;
    // The target is forgotten before the fighter moves, so the next state does not start out with
    // one it cannot strike.
    in_unit.reset_target();
    in_unit.set_move();
    return false;
}

} // namespace packbound::obj
