#pragma once

#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// It plays its idle once, reports the end of it, and casts four times to a skill.
class unit_model_skeleton_king : public unit_model {
public:
    static constexpr engine::event<> EVENT_STCK_STOP{"event_stick_stop"};

    bool is_attack_enable_motion() const { return is_attack_enable_motion_; }
    void is_attack_enable_motion(bool in_value) { is_attack_enable_motion_ = in_value; }
    bool ani_idle() override;

protected:
    void onCompleteAni(const std::string& in_name) override;

private:
    int skill_count_ = 0;
    bool is_attack_enable_motion_ = false;
};

} // namespace packbound::obj
