/*
 * Chains the coffin's animations: the end of the skill animation requests one revival and starts
 * the skill-point animation, whose end hides the coffin.
 */
#include "game/obj/pet/ui/type/undertaker/obj_coffin.h"

#include "game/obj/pet/ui/type/revival_requests.h"

namespace packbound::obj {

void obj_coffin::onCompleteAni(const std::string& in_name) {
    if (in_name == ANI_NAME_SKILL) {
        revival_requests::revive_one();
        start_ani(ANI_NAME_SKILL_POINT);
    } else if (in_name == ANI_NAME_SKILL_POINT) {
        hide();
    }
}

} // namespace packbound::obj
