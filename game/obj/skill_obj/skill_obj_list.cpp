/*
 * Keeps the skill objects now playing, as children of this layer and in a vector beside it.
 * make_item builds an object, listens for its completion and adds it to both; update moves them,
 * and completion takes the object out of both and disposes of it. Completion can come from inside
 * update, so the two share a flag that ends the loop.
 */
#include "game/obj/skill_obj/skill_obj_list.h"

#include <algorithm>
#include <vector>

#include "game/obj/skill_obj/skill_obj.h"
#include "game/obj/unit/util/util_skill.h"

namespace packbound::obj {

// Defined here because the header only declares skill_obj_abstract, and the vector of references
// needs the full class to release its objects.
skill_obj_list::skill_obj_list() = default;
skill_obj_list::~skill_obj_list() = default;

bool skill_obj_list::make_item(const skill_obj_data& in_obj_data) {
    const skill_data* skill = skill_row(in_obj_data.skill_index());
    if (!skill) return false;
    if (skill->obj_filename().empty()) return skill_obj_manager::getInstance().do_effect(in_obj_data, true);
    const engine::ref<skill_obj_abstract> made = make_skill_obj(*skill, in_obj_data);
    if (!made) return false;
    skill_obj_abstract* const obj = made.get();
    // A finished object goes: its listeners first, then its children, then it leaves the list and is disposed.
    obj->add_event_listener(skill_obj_abstract::EVENT_ANI_COMPLETE, this, [this, obj] {
        const auto at = std::find(obj_vec_.begin(), obj_vec_.end(), obj);
        if (at == obj_vec_.end()) return;
        obj->remove_event_listener(skill_obj_abstract::EVENT_ANI_COMPLETE, this);
        // Keeps the object alive while it leaves the layer and the vector, as it is still sending
        // its event.
        const engine::ref<skill_obj_abstract> done = *at;
        done->remove_event_listeners();
        done->remove_children(true);
        done->remove_from_parent();
        done->dispose();
        std::erase(obj_vec_, done);
        did_remove_current_frame_ = true;
    });
    add_child(made);
    obj_vec_.push_back(made);
    return true;
}

bool skill_obj_list::update(double in_time_elapsed) {
    if (obj_vec_.empty()) return false;
    did_remove_current_frame_ = false;
    // The copy holds the objects and stays whole when one leaves. An object made during this loop,
    // say by an effect that casts again, first moves at the next update.
    const std::vector<engine::ref<skill_obj_abstract>> present = obj_vec_;
    for (skill_obj_abstract* obj : present) {
        obj->update(in_time_elapsed);
        // With three objects, if the first finishes, the other two wait until the next update.
        if (did_remove_current_frame_) break;
    }
    return true;
}

// In the order they were made; each leaves the layer as it is disposed.
void skill_obj_list::reset() {
    // Goes through a copy, so that obj_vec_ may change while an object is disposed.
    for (const engine::ref<skill_obj_abstract>& obj : std::vector(obj_vec_)) obj->dispose();
    obj_vec_.clear();
}

void skill_obj_list::on_dispose() {
    for (const engine::ref<skill_obj_abstract>& obj : std::vector(obj_vec_)) obj->dispose();
    obj_vec_.clear();
    did_remove_current_frame_ = false;
    engine::sprite::on_dispose();
}

} // namespace packbound::obj
