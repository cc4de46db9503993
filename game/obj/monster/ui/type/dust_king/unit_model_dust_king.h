#pragma once

#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// Both kings' figure, which has a set of animations for each of its three sizes.
class unit_model_dust_king : public unit_model {
public:
    static constexpr engine::event<> EVENT_BIG_COMPLETE{"event_big_complete"};
    static constexpr engine::event<> EVENT_BIG_BIG_COMPLETE{"event_big_big_complete"};
    static constexpr unsigned STATE_SMALL = 0;
    static constexpr unsigned STATE_BIG = 1;
    static constexpr unsigned STATE_BIG_BIG = 2;

    static constexpr const char* ANI_NAME_BIG_IDLE = "normal_big01";
    static constexpr const char* ANI_NAME_BIG_ATTACK_START = "attack_big01";
    static constexpr const char* ANI_NAME_BIG_ATTACK_POINT = "attack_big01_point";
    static constexpr const char* ANI_NAME_BIG_HURT = "damaged_big01";
    static constexpr const char* ANI_NAME_BIG_SKILL = "skill_big01";
    static constexpr const char* ANI_NAME_BIG_SKILL_POINT = "skill_big01_point";
    static constexpr const char* ANI_NAME_BIG_BIG_IDLE = "normal_big02";
    static constexpr const char* ANI_NAME_BIG_BIG_ATTACK_START = "attack_big02";
    static constexpr const char* ANI_NAME_BIG_BIG_ATTACK_POINT = "attack_big02_point";
    static constexpr const char* ANI_NAME_BIG_BIG_HURT = "damaged_big02";
    static constexpr const char* ANI_NAME_BIG_BIG_SKILL = "skill_big02";
    static constexpr const char* ANI_NAME_BIG_BIG_SKILL_POINT = "skill_big02_point";

protected:
    void onCompleteAni(const std::string& in_name) override;

public:
    bool ani_idle() override;
    bool ani_attack_start() override;
    bool ani_attack_point() override;
    bool ani_skill() override;
    bool ani_skill_point() override;
    bool ani_hurt(bool in_is_moving, int in_damage_type) override;
    /// Small again, then the figure's own clearing.
    bool clear(bool in_remove_from_cache) override {
        state_ = STATE_SMALL;
        unit_model::clear(in_remove_from_cache);
        return true;
    }
    bool is_hurt_ani_ing() const override;
    bool is_skill_ani_ing() const override;
    bool is_attack_ani_ing() const override;
    /// Each plays a growth, into big or into big big, whatever the size; false when it did not start.
    bool ani_big();
    bool ani_big_big();
    unsigned state() const { return state_; }
    /// A size outside the three is refused.
    void state(unsigned in_state) {
        if (in_state <= STATE_BIG_BIG) state_ = in_state;
    }

private:
    unsigned state_ = STATE_SMALL;
};

} // namespace packbound::obj
