#include "game/stages/game/effect/particle_effect/particle_effect.h"

#include "game/common_lib/file_loader/file_loader.h"

namespace packbound::stages {

particle_effect_data::particle_effect_data(const std::string& in_data_path, const std::string& in_texture_path,
                                           double in_duration)
    : duration_(in_duration) {
    const auto keep_data = [this](const std::string&, const std::string* in_bytes) {
        particle_data_ = in_bytes ? *in_bytes : "";
        start();
    };
    const auto keep_texture = [this](const std::string&, engine::texture* in_texture) {
        particle_tex_ = in_texture;
        start();
    };
    file_loader::getInstance().load_obj(in_data_path, {this, keep_data});
    file_loader::getInstance().load_img(in_texture_path, {this, keep_texture}, nullptr, true);
}

// Both files and a duration are what a start would take; nothing is started.
void particle_effect_data::start() const {
    if (particle_data_.empty() || !particle_tex_ || duration_ <= 0) return;
}

engine::ref<particle_effect_data> particle_effect_factory::make(unsigned, position) const {
    // No effect type has particles of its own in the particle folder.
    return {};
}

bool particle_effect::make(unsigned in_type, position in_target) {
    if (!factory_) return false;
    const engine::ref<particle_effect_data> made = factory_->make(in_type, in_target);
    if (!made) return false;
    add_child(made);
    return true;
}

} // namespace packbound::stages
