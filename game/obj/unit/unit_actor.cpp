/*
 * Turns requests for a fighter's stance into changes of its state machine. Stun, dazzle and skill
 * pass through one gate that turns the dead away, while idling and going home are refused only to
 * a disposed fighter.
 */
#include "game/obj/unit/unit_actor.h"

#include "game/obj/unit/state/unit_states.h"

namespace packbound::obj {

unit_actor::actor_states unit_actor::states() const {
    return {state_idle::getInstance(), state_stun::getInstance(), state_dazzle::getInstance(),
            state_use_skill::getInstance(), state_return_home::getInstance()};
}

bool unit_actor::enter_state(unit_state& in_state) {
    if (is_dead()) return false;
    state_machine().change_state(in_state);
    return true;
}

bool unit_actor::set_idle() {
    if (disposed()) return false;
    state_machine().change_state(states().idle);
    return true;
}

bool unit_actor::set_stun() { return enter_state(states().stun); }
bool unit_actor::set_dazzle() { return enter_state(states().dazzle); }

// The tests run left to right, so the state changes only with a skill set and its wait over.
bool unit_actor::set_skill_state() {
    return skill_index() != -1 && is_skill_cooltime_ok() && enter_state(states().use_skill);
}

bool unit_actor::return_home(double in_duration) {
    if (disposed()) return false;
    // Stored before the change, so that the new state can already find it.
    data_.return_home_duration = in_duration;
    state_machine().change_state(states().return_home);
    return true;
}

bool unit_actor::is_held() const { return is_in_state(states().stun) || is_in_state(states().dazzle); }
bool unit_actor::is_action_enable_state() const { return has_state() && !is_held(); }

} // namespace packbound::obj
