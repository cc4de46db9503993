#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/texture.h"
#include "game/logic/util/position.h"

#include <optional>
#include <string>

// The place for particle effects. No effect type has one, so nothing here is ever drawn.
namespace packbound::stages {

/// Fetches the description and the picture of one particle effect.
class particle_effect_data : public engine::sprite {
public:
    particle_effect_data(const std::string& in_data_path, const std::string& in_texture_path, double in_duration);

private:
    std::string particle_data_;
    engine::ref<engine::texture> particle_tex_;
    double duration_;
};

/// Would make a type's particles from the particle folder; no type has any.
class particle_effect_factory {
public:
    /// None, for every type.
    engine::ref<particle_effect_data> make(unsigned in_type, position in_target) const;
};

/// The layer of particle effects.
class particle_effect : public engine::sprite {
public:
    /// Adds what the factory makes; false for a type without particles, which is every type.
    bool make(unsigned in_type, position in_target);

protected:
    void init() override { set_touchable(false); }
    /// Forgets the factory.
    void on_dispose() override {
        factory_.reset();
        engine::sprite::on_dispose();
    }

private:
    std::optional<particle_effect_factory> factory_{std::in_place};
};

} // namespace packbound::stages
