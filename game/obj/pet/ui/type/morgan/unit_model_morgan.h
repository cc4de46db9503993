#pragma once

#include <string_view>

#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// A figure that stands and swings differently while it rages.
class unit_model_morgan : public unit_model {
public:
    static constexpr const char* ANI_NORMAL_ANGRY = "normal_angry";
    static constexpr const char* ANI_ATTACK_ANGRY = "attack_angry";
    static constexpr const char* ANI_ATTACK_POINT_ANGRY = "attack_point_angry";
    /// In the skeleton, but never played.
    [[maybe_unused]] static constexpr const char* ANI_READY_ANGRY = "ready_angry";

    // Each raging motion falls back to the calm one when the skeleton will not play it; one that plays already stays.
    bool ani_idle() override {
        return (is_berserker_mode_ && (ani_name(*this) == ANI_NORMAL_ANGRY || start_ani(ANI_NORMAL_ANGRY))) ||
               unit_model::ani_idle();
    }
    bool ani_attack_start() override {
        return (is_berserker_mode_ && (ani_name(*this) == ANI_ATTACK_ANGRY || start_ani(ANI_ATTACK_ANGRY))) ||
               unit_model::ani_attack_start();
    }
    bool ani_attack_point() override {
        return (is_berserker_mode_ &&
                (ani_name(*this) == ANI_ATTACK_POINT_ANGRY || start_ani(ANI_ATTACK_POINT_ANGRY))) ||
               unit_model::ani_attack_point();
    }
    bool is_attack_ani_ing() const override {
        return unit_model::is_attack_ani_ing() || is_playing(*this, {ANI_ATTACK_ANGRY, ANI_ATTACK_POINT_ANGRY});
    }
    /// Calm again once the figure is cleared.
    bool clear(bool in_remove_from_cache) override {
        unit_model::clear(in_remove_from_cache);
        is_berserker_mode_ = false;
        return true;
    }
    bool is_berserker_mode() const { return is_berserker_mode_; }
    void is_berserker_mode(bool in_value) { is_berserker_mode_ = in_value; }

protected:
    /// The raging swing lands its hit at its end, as the calm one does.
    void onCompleteAni(const std::string& in_name) override {
        if (in_name != ANI_ATTACK_ANGRY) return unit_model::onCompleteAni(in_name);
        start_ani(ANI_ATTACK_POINT_ANGRY);
        dispatch_event(unit_enum::EVENT_ATTACK, true);
    }

private:
    // Its fighter looks whether the wind-up of a cast plays as its rage ends.
    friend class pet_morgan;

    bool is_berserker_mode_ = false;
};

} // namespace packbound::obj
