#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// The umparu's figure: two hits to a swing and six to a skill.
class unit_model_umparu : public unit_model {
public:
    static constexpr const char* ANI_NAME_ATTACK2 = "point2";
    static constexpr const char* ANI_NAME_SKILL_POINT2 = "skill point2";
    static constexpr const char* ANI_NAME_SKILL_POINT3 = "skill point3";
    static constexpr const char* ANI_NAME_SKILL_POINT4 = "skill point4";
    static constexpr const char* ANI_NAME_SKILL_POINT5 = "skill point5";
    static constexpr const char* ANI_NAME_SKILL_POINT6 = "skill point6";

protected:
    void onCompleteAni(const std::string& in_name) override;

public:
    bool is_skill_ani_ing() const override;
    bool is_attack_ani_ing() const override;
};

} // namespace packbound::obj
