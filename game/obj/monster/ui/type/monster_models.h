#pragma once

#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"

// The figures of the monsters whose animations do not follow the usual sequences.
namespace packbound::obj {

/// Two hits to a swing.
std::span<const ani_step> double_attack_steps();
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

/// It plays its idle once, reports the end of it, and casts four times to a skill.
class unit_model_skeleton_king : public unit_model {
public:
    static constexpr engine::event<> EVENT_STCK_STOP{"event_stick_stop"};

    bool is_attack_enable_motion() const { return is_attack_enable_motion_; }
    void set_is_attack_enable_motion(bool in_value) { is_attack_enable_motion_ = in_value; }
    bool ani_idle() override;

protected:
    void on_complete_ani(const std::string& in_name) override;

private:
    int skill_count_ = 0;
    bool is_attack_enable_motion_ = false;
};

} // namespace packbound::obj
