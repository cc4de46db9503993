#include "game/stages/game/effect/particle_effect/particle_effect.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/enums.h"

namespace packbound::stages {

particle_effect_data::particle_effect_data(const std::string& in_data_path, const std::string& in_texture_path,
                                           double in_duration)
    : duration_(in_duration) {
    // Each file that arrives tries the start, which would take both files and a duration; the game runs no
    // particle system, so starting does nothing.
    const auto try_start = [this] {
        if (particle_data_.empty() || !particle_tex_ || duration_ <= 0) return;
    };
    const auto keep_data = [this, try_start](const std::string&, const std::string* in_bytes) {
        particle_data_ = in_bytes ? *in_bytes : "";
        try_start();
    };
    const auto keep_texture = [this, try_start](const std::string&, engine::texture* in_texture) {
        particle_tex_ = in_texture;
        try_start();
    };
    file_loader::getInstance().load_obj(in_data_path, {this, keep_data});
    file_loader::getInstance().load_img(in_texture_path, {this, keep_texture}, nullptr, true);
}

engine::ref<particle_effect_data> particle_effect_factory::make(unsigned, position) const {
    // Where a type's particles would come from; no effect type has any there.
    [[maybe_unused]] const std::string folder = img_path("particle/");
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
