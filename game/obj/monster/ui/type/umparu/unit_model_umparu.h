#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// Two hits to a swing and six to a skill.
std::span<const ani_step> umparu_steps();

/// The umparu's figure: two hits to a swing and six to a skill.
class unit_model_umparu : public unit_model {
public:
    static constexpr const char* ANI_NAME_ATTACK2 = "point2";
    static constexpr const char* ANI_NAME_SKILL_POINT2 = "skill point2";
    static constexpr const char* ANI_NAME_SKILL_POINT3 = "skill point3";
    static constexpr const char* ANI_NAME_SKILL_POINT4 = "skill point4";
    static constexpr const char* ANI_NAME_SKILL_POINT5 = "skill point5";
    static constexpr const char* ANI_NAME_SKILL_POINT6 = "skill point6";

    unit_model_umparu() : unit_model(umparu_steps()) {}
};

} // namespace packbound::obj
