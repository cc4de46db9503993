#include "game/obj/monster/ui/type/umparu/unit_model_umparu.h"

#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;

using umparu = unit_model_umparu;
constexpr ani_step UMPARU_STEPS[] = {
    {ANI_NAME_ATTACK_START, ani_kind::attack, ANI_NAME_ATTACK_POINT, ani_signal::attack},
    {ANI_NAME_ATTACK_POINT, ani_kind::attack, umparu::ANI_NAME_ATTACK2, ani_signal::last_attack},
    {umparu::ANI_NAME_ATTACK2, ani_kind::attack},
    {ANI_NAME_SKILL_POINT, ani_kind::skill, umparu::ANI_NAME_SKILL_POINT2, ani_signal::skill},
    {umparu::ANI_NAME_SKILL_POINT2, ani_kind::skill, umparu::ANI_NAME_SKILL_POINT3, ani_signal::skill},
    {umparu::ANI_NAME_SKILL_POINT3, ani_kind::skill, umparu::ANI_NAME_SKILL_POINT4, ani_signal::skill},
    {umparu::ANI_NAME_SKILL_POINT4, ani_kind::skill, umparu::ANI_NAME_SKILL_POINT5, ani_signal::skill},
    {umparu::ANI_NAME_SKILL_POINT5, ani_kind::skill, umparu::ANI_NAME_SKILL_POINT6, ani_signal::skill},
    {umparu::ANI_NAME_SKILL_POINT6, ani_kind::skill, ani_step::HOLD, ani_signal::skill_end},
    {ANI_NAME_READY},
};

} // namespace

std::span<const ani_step> umparu_steps() { return UMPARU_STEPS; }

} // namespace packbound::obj
