#pragma once

#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// A figure with an angry idle and two hits to a swing.
class unit_model_angry : public unit_model {
public:
    static constexpr const char* ANI_NORMAL_ANGRY = "normal_angry";
    /// Plays after the second hit of a swing.
    static constexpr const char* ANI_ATTACK2 = "point2";

protected:
    /// The end of "attack" is the first hit, which keeps the targets; the end of "point" the second, which clears them.
    void onCompleteAni(const std::string& in_name) override {
        if (in_name == unit_enum::ANI_NAME_ATTACK_START) {
            start_ani(unit_enum::ANI_NAME_ATTACK_POINT);
            dispatch_event(unit_enum::EVENT_ATTACK, false);
        } else if (in_name == unit_enum::ANI_NAME_ATTACK_POINT) {
            start_ani(ANI_ATTACK2);
            dispatch_event(unit_enum::EVENT_ATTACK, true);
        } else {
            unit_model::onCompleteAni(in_name);
        }
    }

public:
    /// While angry the angry idle; the plain one when the skeleton lacks it or refuses it because it plays already.
    bool ani_idle() override { return (is_angry_mode_ && start_ani(ANI_NORMAL_ANGRY)) || unit_model::ani_idle(); }
    /// Calm again once the figure is cleared.
    bool clear(bool in_remove_from_cache) override {
        unit_model::clear(in_remove_from_cache);
        is_angry_mode_ = false;
        return true;
    }
    bool is_attack_ani_ing() const override {
        return unit_model::is_attack_ani_ing() || is_playing(*this, {ANI_ATTACK2});
    }
    bool is_angry_mode() const { return is_angry_mode_; }
    void is_angry_mode(bool in_value) { is_angry_mode_ = in_value; }

private:
    bool is_angry_mode_ = false;
};

} // namespace packbound::obj
