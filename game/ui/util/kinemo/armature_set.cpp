#include "game/ui/util/kinemo/armature_set.h"

#include "engine/kinemo/world_clock.h"
#include "engine/runtime/log.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/logic/enums.h"
#include "game/logic/log/log.h"

namespace packbound {
namespace {

/// A file whose armature cannot be built is read this often.
constexpr int MAX_LOAD_TRIES = 3;

} // namespace

bool armature_set::init_using_loader(const std::string& in_filename, const std::string& in_armature_name,
                                     bool in_is_load_force) {
    if (armature_) clear(true);
    filename_ = in_filename;
    armature_name_ = in_armature_name;
    is_load_force_ = in_is_load_force;
    load_tries_ = 0;
    if (!is_load_force_ &&
        kinemo_factory::getInstance().check_preloading(armature_name_, {this, &armature_set::on_built})) {
        return true;
    }
    ++load_tries_;
    file_loader::getInstance().load_obj(filename_, {this, &armature_set::on_bytes});
    return true;
}

bool armature_set::init_using_byte_array(const std::string& /*in_filename*/, const std::string* in_bytes,
                                         const std::string& in_armature_name) {
    if (!in_bytes) return false;
    armature_name_ = in_armature_name;
    kinemo_factory::getInstance().load_data_using_byte_array(armature_name_, *in_bytes, {this, &armature_set::on_built},
                                                             is_load_force_);
    return true;
}

void armature_set::on_built(const armature_data* in_data) {
    kinemo_factory& factory = kinemo_factory::getInstance();
    if (!in_data) {
        if (armature_name_.empty() || armature_) return;
        logic::log::log::getInstance().print_trace("armature set", "set armature error! remake");
        factory.remove_data(armature_name_, armature_name_, true);
        if (load_tries_ >= MAX_LOAD_TRIES) {
            // Given up: the set stays empty and tells nobody, as for a file that cannot be read.
            engine::report_problem("skeleton not loaded: " + filename_);
            return;
        }
        // The read answers on a later turn, so the count of reads carries over the new start.
        const int tries = load_tries_;
        init_using_loader(filename_, armature_name_, true);
        load_tries_ += tries;
        return;
    }
    engine::kinemo::armature* const in_armature = in_data->armature();
    if (armature_ || in_armature->name() != armature_name_) {
        factory.remove_data(in_armature->name(), in_armature->name()); // the answer to a request from before a clearing
        return;
    }
    armature_ = in_data->armature();
    armatureClip_ = in_data->armature_clip();
    animation_ = in_data->animation();
    stop();
    dispatch_event(EVENT_LOADED, in_armature);
}

bool armature_set::clear(bool in_remove_from_cache) {
    file_loader::getInstance().reset_callback(file_loader::bytes_callback{this, &armature_set::on_bytes});
    return armature_base_set::clear(in_remove_from_cache);
}

bool armature_base_set::clear(bool in_remove_from_cache) {
    if (armature_name_.empty()) return true;
    // Only a built armature holds a use of the cached data.
    const bool holds_data = static_cast<bool>(armature_);
    stop();
    animation_ = nullptr;
    clear_clip();
    armature_.dispose_and_reset();
    if (holds_data && in_remove_from_cache) kinemo_factory::getInstance().remove_data(armature_name_, armature_name_);
    armature_name_.clear();
    return true;
}

bool armature_set::clear_clip() {
    if (!armatureClip_) return false;
    // The clip is the armature itself: disposing it takes it off its parent.
    armatureClip_ = nullptr;
    animation_ = nullptr;
    armature_.dispose_and_reset();
    return true;
}

void armature_base_set::on_dispose() {
    // A set that was cleared has nothing left to give back.
    if (!armature_name_.empty()) clear(true);
    event_dispatcher::on_dispose();
}

bool armature_base_set::start(std::string_view in_name, bool in_force) {
    if (!armature_) return false;
    if (!in_force && is_playing() && in_name == ani_name()) return false;
    const std::vector<std::string>& names = armature_->animation_names();
    if (names.empty()) return false;
    const std::string_view name = in_name.empty() ? std::string_view(names.front()) : in_name;
    if (!animation_->has_animation(name)) return false;
    // This refuses the empty name while the first animation plays.
    if (!in_force && is_playing() && name == ani_name()) return false;
    stop();
    animation_->play(name);
    animation_->add_event_listener(engine::kinemo::armature::COMPLETE, this, &armature_base_set::on_complete);
    engine::kinemo::world_clock::getInstance().add(armature_);
    return true;
}

bool armature_base_set::stop() {
    if (!armature_) return false;
    animation_->stop();
    animation_->remove_event_listener(engine::kinemo::armature::COMPLETE, this, &armature_base_set::on_complete);
    engine::kinemo::world_clock::getInstance().remove(armature_);
    return true;
}

void armature_base_set::on_complete(const std::string& in_name) {
    // A listener may start another animation, or clear this set, while later ones still read the name.
    dispatch_event(EVENT_ANI_COMPLETE, std::string(in_name));
}

bool armature_base_set::set_fps(double in_fps) {
    if (animation_) animation_->set_time_scale(in_fps / enums::FPS_NORMAL);
    return animation_ != nullptr;
}

std::string_view armature_base_set::ani_name() const {
    return is_playing() ? std::string_view(animation_->last_animation_name()) : std::string_view();
}

} // namespace packbound
