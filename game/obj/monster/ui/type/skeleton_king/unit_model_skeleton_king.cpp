/*
 * Reports the end of each idle instead of passing it on, and repeats the skill point animation to
 * cast several times.
 */
#include "game/obj/monster/ui/type/skeleton_king/unit_model_skeleton_king.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;

constexpr int SKELETON_KING_CAST_COUNT = 4;

} // namespace

bool unit_model_skeleton_king::ani_idle() {
    if (!is_loaded(*this)) return false;
    is_attack_enable_motion_ = false;
    return unit_model::ani_idle();
}

void unit_model_skeleton_king::onCompleteAni(const std::string& in_name) {
    if (in_name == ANI_NAME_IDLE) {
        dispatch_event(EVENT_STCK_STOP);
    } else if (in_name == ANI_NAME_SKILL_POINT && ++skill_count_ <= SKELETON_KING_CAST_COUNT) {
        // The count stands at 1 after the skill animation. Three ends of the skill point make it
        // 2, 3 and 4, each with another cast; the fourth makes it 5 and goes to the common code.
        ani_skill_point();
        dispatch_event(EVENT_SKILL);
    } else {
        // A new skill counts afresh from its first hit.
        if (in_name == ANI_NAME_SKILL) {
            skill_count_ = 0;
            ++skill_count_;
        }
        unit_model::onCompleteAni(in_name);
    }
}

} // namespace packbound::obj
