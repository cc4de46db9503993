#include "game/ui/util/kinemo/body_abstract.h"

#include "engine/kinemo/rig.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/logic/log/log.h"

namespace packbound {
namespace {

/// The named bone of the set's armature; null without a set, an armature or such a bone.
engine::kinemo::bone* get_bone(const armature_base_set* in_set, std::string_view in_name) {
    return in_set && in_set->armature() ? in_set->armature()->get_bone(in_name) : nullptr;
}

} // namespace

body_abstract::body_abstract(armature_base_set* in_set, kinemo_factory* in_factory,
                             engine::callback<const std::string&> in_on_ani_complete)
    : armature_set_(in_set), factory_(in_factory), ani_complete_callback_(std::move(in_on_ani_complete)) {
    // Listening from the start, so that a body that dresses and plays while it is made already hears the ends.
    add_event();
}

bool body_abstract::add_event() {
    if (did_add_event_ || !armature_set_ || ani_complete_callback_.expired()) return false;
    armature_set_->add_event_listener(armature_base_set::EVENT_ANI_COMPLETE, this,
                                      [this](const std::string& in_name) { ani_complete_callback_(in_name); });
    did_add_event_ = true;
    return true;
}

bool body_abstract::remove_event() {
    if (!std::exchange(did_add_event_, false)) return false;
    armature_set_->remove_event_listener(armature_base_set::EVENT_ANI_COMPLETE, this);
    return true;
}

bool body_abstract::set_visible_bone(std::string_view in_bone_name, bool in_visible) {
    engine::kinemo::bone* const found = get_bone(armature_set_.get(), in_bone_name);
    if (found) found->set_visible(in_visible);
    return found != nullptr;
}

bool body_abstract::set_texture(std::string_view in_bone_name, std::string_view in_texture_name) {
    try {
        engine::kinemo::bone* const found = get_bone(armature_set_.get(), in_bone_name);
        if (!found) return false;
        if (in_texture_name.empty()) {
            found->set_visible(false);
            return true;
        }
        // The picture comes from the atlas the factory holds under the set's name; none hides the bone.
        const engine::kinemo::picture* const shown =
            factory_
                ? factory_->get_texture_display(armature_set_->armature_name(), "parts/" + std::string(in_texture_name))
                : nullptr;
        if (!shown) {
            found->set_visible(false);
            return false;
        }
        found->set_visible(true);
        // The atlas hands out its one picture of that name, so a bone that carries it already has no swap to make.
        // The bone takes the picture of that name from its own skeleton, which its armature keeps alive.
        if (found->picture_name() == shown->name) return false;
        return found->set_picture(shown->name);
    } catch (const std::exception& in_error) {
        logic::log::log::getInstance().print_trace("body", std::string("error : ") + in_error.what());
        return false;
    }
}

bool body_abstract::start_ani(std::string_view in_name, bool in_force) {
    return armature_set_ && armature_set_->start(in_name, in_force);
}

bool body_abstract::stop_ani() { return armature_set_ && armature_set_->stop(); }

std::string_view body_abstract::ani_name() const {
    return armature_set_ ? armature_set_->ani_name() : std::string_view();
}

void body_abstract::armature_set(armature_base_set* in_set) {
    if (in_set) armature_set_ = in_set;
}

void body_abstract::clear() {
    remove_event();
    ani_complete_callback_ = nullptr;
    armature_set_.reset();
    factory_ = nullptr;
}

void body_abstract::on_dispose() { clear(); }

} // namespace packbound
