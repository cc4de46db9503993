/*
 * Plays a king's animations from the table row that its current size selects, and turns the end of
 * an animation into the next one and, for some, an event. The size is set from outside; playing a
 * growth does not change it. When a growth ends, its event goes out first and then the idle of the
 * size held by that time starts.
 */
#include "game/obj/monster/ui/type/dust_king/unit_model_dust_king.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;

/// A king's animations at one size.
struct king_form {
    const char* growth;
    const char* idle;
    const char* attack;
    const char* attack_point;
    const char* skill;
    const char* skill_point;
    const char* hurt;
};

using king = unit_model_dust_king;
constexpr king_form BIG{"bridge01",
                        king::ANI_NAME_BIG_IDLE,
                        king::ANI_NAME_BIG_ATTACK_START,
                        king::ANI_NAME_BIG_ATTACK_POINT,
                        king::ANI_NAME_BIG_SKILL,
                        king::ANI_NAME_BIG_SKILL_POINT,
                        king::ANI_NAME_BIG_HURT};
constexpr king_form BIG_BIG{"bridge02",
                            king::ANI_NAME_BIG_BIG_IDLE,
                            king::ANI_NAME_BIG_BIG_ATTACK_START,
                            king::ANI_NAME_BIG_BIG_ATTACK_POINT,
                            king::ANI_NAME_BIG_BIG_SKILL,
                            king::ANI_NAME_BIG_BIG_SKILL_POINT,
                            king::ANI_NAME_BIG_BIG_HURT};
// state_ is the index here, so the rows must stay in the order of STATE_SMALL, STATE_BIG and
// STATE_BIG_BIG (0, 1, 2). No growth leads to the small size, hence its empty name.
constexpr king_form KING_FORMS[] = {
    {"", ANI_NAME_IDLE, ANI_NAME_ATTACK_START, ANI_NAME_ATTACK_POINT, ANI_NAME_SKILL, ANI_NAME_SKILL_POINT,
     ANI_NAME_HURT},
    BIG,
    BIG_BIG,
};

} // namespace

bool unit_model_dust_king::ani_big() { return start_ani(BIG.growth); }
bool unit_model_dust_king::ani_big_big() { return start_ani(BIG_BIG.growth); }

bool unit_model_dust_king::ani_idle() { return start_ani(KING_FORMS[state_].idle); }
bool unit_model_dust_king::ani_attack_start() { return start_ani(KING_FORMS[state_].attack); }
bool unit_model_dust_king::ani_attack_point() { return start_ani(KING_FORMS[state_].attack_point); }
bool unit_model_dust_king::ani_skill() { return start_ani(KING_FORMS[state_].skill); }
bool unit_model_dust_king::ani_skill_point() { return start_ani(KING_FORMS[state_].skill_point); }

// A growth, skill, attack or earlier flinch is not interrupted. Otherwise a moving king flinches
// at any damage type, a standing one only at critical or skill damage.
bool unit_model_dust_king::ani_hurt(bool in_is_moving, int in_damage_type) {
    const bool is_growing = ani_name(*this) == BIG.growth || ani_name(*this) == BIG_BIG.growth;
    if (is_growing || is_skill_ani_ing() || is_hurt_ani_ing() || is_attack_ani_ing()) return false;
    const bool is_heavy = in_damage_type == DAMAGE_TYPE_CRITICAL || in_damage_type == DAMAGE_TYPE_SKILL;
    return (is_heavy || in_is_moving) && start_ani(KING_FORMS[state_].hurt);
}

void unit_model_dust_king::onCompleteAni(const std::string& in_name) {
    if (in_name == BIG.growth) dispatch_event(EVENT_BIG_COMPLETE);
    if (in_name == BIG_BIG.growth) dispatch_event(EVENT_BIG_BIG_COMPLETE);
    // Matched by name and not by state_, so a swing begun at one size still ends as that size's.
    // For example, the end of "attack_big01" starts "attack_big01_point" and fires the attack
    // event; the end of the point finds no match and falls through to the idle.
    for (const king_form& form : {BIG, BIG_BIG}) {
        if (in_name == form.attack) {
            start_ani(form.attack_point);
            dispatch_event(EVENT_ATTACK, false);
            return;
        }
        if (in_name == form.skill) {
            start_ani(form.skill_point);
            dispatch_event(EVENT_SKILL);
            return;
        }
        if (in_name == form.skill_point) {
            // No idle is started on this path; what plays next is left to whoever hears the event.
            dispatch_event(EVENT_SKILL_ANI_END);
            return;
        }
    }
    // A king's plain animations lead nowhere but to its idle, and fire nothing.
    ani_idle();
}

// This check and the two below list the names of all three sizes, so the answer holds even if
// state_ changes while the animation plays.
bool unit_model_dust_king::is_hurt_ani_ing() const {
    return is_playing(*this, {ANI_NAME_HURT, BIG.hurt, BIG_BIG.hurt});
}

bool unit_model_dust_king::is_skill_ani_ing() const {
    return is_playing(
        *this, {ANI_NAME_SKILL, ANI_NAME_SKILL_POINT, BIG.skill, BIG.skill_point, BIG_BIG.skill, BIG_BIG.skill_point});
}

bool unit_model_dust_king::is_attack_ani_ing() const {
    return is_playing(*this, {ANI_NAME_ATTACK_START, ANI_NAME_ATTACK_POINT, BIG.attack, BIG.attack_point,
                              BIG_BIG.attack, BIG_BIG.attack_point});
}

} // namespace packbound::obj
