/*
 * A decoration with three animations: it idles whenever it is shown, and a cast plays the skill
 * animation, whose completion requests the revival.
 */
#pragma once

#include <string>

#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

/// The undertaker's coffin. The revival comes as its lid opens.
class obj_coffin : public decoration {
public:
    static constexpr const char* ANI_NAME_IDLE = "normal";
    static constexpr const char* ANI_NAME_SKILL = "skill";
    static constexpr const char* ANI_NAME_SKILL_POINT = "skill_point";

    obj_coffin() : decoration("kinemo/pet/obj/pet_obj_coffin", "pet_obj_coffin", false, "", "", true) {}

    void show(std::string_view = {}, bool in_force = false) override { decoration::show(ANI_NAME_IDLE, in_force); }
    bool ani_idle() { return start_ani(ANI_NAME_IDLE); }
    // False without a body or when the animation does not start, which tells the caller that no
    // completion will follow.
    bool ani_skill() { return body_ && start_ani(ANI_NAME_SKILL); }

protected:
    void onCompleteAni(const std::string& in_name) override;
};

} // namespace packbound::obj
