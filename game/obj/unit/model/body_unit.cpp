/*
 * Ties each action of a fighter to one animation name and passes on start_ani's answer, so a
 * caller learns whether the animation began. Nothing is queued or chained here: what follows an
 * animation is decided by the callback given to the constructor.
 */
#include "game/obj/unit/model/body_unit.h"

#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

using namespace unit_enum;

body_unit::body_unit(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                     engine::callback<const std::string&> in_on_ani_complete)
    : body_abstract(in_set, in_factory, std::move(in_on_ani_complete)) {}

bool body_unit::ani_idle() { return start_ani(ANI_NAME_IDLE); }
bool body_unit::ani_walk() { return start_ani(ANI_NAME_WALK); }
bool body_unit::ani_attack_start() { return start_ani(ANI_NAME_ATTACK_START); }
// The end of an attack is the "point" animation, which unit_model reaches through
// ani_attack_point.
bool body_unit::ani_attack_end() { return start_ani(ANI_NAME_ATTACK_POINT); }
bool body_unit::ani_skill() { return start_ani(ANI_NAME_SKILL); }
bool body_unit::ani_skill_point() { return start_ani(ANI_NAME_SKILL_POINT); }
bool body_unit::ani_hurt() { return start_ani(ANI_NAME_HURT); }
bool body_unit::ani_ready() { return start_ani(ANI_NAME_READY); }

} // namespace packbound::obj
