/*
 * Chains the clips of the swing and of the skill: when one clip completes, the next is started and
 * an event is sent for the hit. The swing sends two attack events. The skill sends six skill
 * events, then a separate end event once its last clip is over.
 */
#include "game/obj/monster/ui/type/umparu/unit_model_umparu.h"

#include <string_view>
#include <utility>

#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;

using umparu = unit_model_umparu;

/// Each hit of a skill and the one that follows it.
constexpr std::pair<std::string_view, const char*> SKILL_HITS[] = {
    {ANI_NAME_SKILL, ANI_NAME_SKILL_POINT},
    {ANI_NAME_SKILL_POINT, umparu::ANI_NAME_SKILL_POINT2},
    {umparu::ANI_NAME_SKILL_POINT2, umparu::ANI_NAME_SKILL_POINT3},
    {umparu::ANI_NAME_SKILL_POINT3, umparu::ANI_NAME_SKILL_POINT4},
    {umparu::ANI_NAME_SKILL_POINT4, umparu::ANI_NAME_SKILL_POINT5},
    {umparu::ANI_NAME_SKILL_POINT5, umparu::ANI_NAME_SKILL_POINT6},
};

} // namespace

bool unit_model_umparu::is_attack_ani_ing() const {
    return is_playing(*this, {ANI_NAME_ATTACK_START, ANI_NAME_ATTACK_POINT, ANI_NAME_ATTACK2});
}

bool unit_model_umparu::is_skill_ani_ing() const {
    return is_playing(*this, {ANI_NAME_SKILL, ANI_NAME_SKILL_POINT, ANI_NAME_SKILL_POINT2, ANI_NAME_SKILL_POINT3,
                              ANI_NAME_SKILL_POINT4, ANI_NAME_SKILL_POINT5, ANI_NAME_SKILL_POINT6});
}

void unit_model_umparu::onCompleteAni(const std::string& in_name) {
    if (in_name == ANI_NAME_ATTACK_START) {
        start_ani(ANI_NAME_ATTACK_POINT);
        dispatch_event(EVENT_ATTACK, false);
        return;
    }
    if (in_name == ANI_NAME_ATTACK_POINT) {
        start_ani(ANI_NAME_ATTACK2);
        // The flag tells the two hits of a swing apart: false came with the first, true comes with
        // the second.
        dispatch_event(EVENT_ATTACK, true);
        return;
    }
    // For example, the end of "skill point2" starts "skill point3" and sends the third skill
    // event.
    for (const auto& [hit, next] : SKILL_HITS) {
        if (in_name != hit) continue;
        start_ani(next);
        dispatch_event(EVENT_SKILL);
        return;
    }
    // All six hits are out by now, so this clip only reports the end and returns before the
    // fallback to idle.
    if (in_name == ANI_NAME_SKILL_POINT6) {
        dispatch_event(EVENT_SKILL_ANI_END);
        return;
    }
    ani_idle();
}

} // namespace packbound::obj
