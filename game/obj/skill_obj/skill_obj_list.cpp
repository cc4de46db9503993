#include "game/obj/skill_obj/skill_obj_list.h"

#include <vector>

#include "game/obj/skill_obj/skill_obj.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {

bool skill_obj_list::make_item(const skill_obj_data& in_cast) {
    const skill_data* skill = util_skill::get_skill(in_cast.skill_index);
    if (!skill) return false;
    if (skill->obj_filename.empty()) return skill_obj_manager::getInstance().do_effect(in_cast, true);
    return add_child(make_skill_obj(*skill, in_cast)) != nullptr;
}

bool skill_obj_list::update(double in_elapsed_time) {
    const std::vector<engine::ref<engine::display_object>> present = children();
    for (engine::display_object* child : present) {
        static_cast<skill_obj_abstract*>(child)->update(in_elapsed_time);
        if (child->disposed()) break;
    }
    return !present.empty();
}

} // namespace packbound::obj
