#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

#include <optional>
#include <variant>

namespace packbound::stages::game::effect::kinemo_effect {
class kinemo_effect;
}

namespace packbound::stages {
using game::effect::kinemo_effect::kinemo_effect;
class buff_effect;
class damage_effect;
class gain_item_effect;
class particle_effect;
class pop_effect;
class sprite_effect;
} // namespace packbound::stages

namespace packbound::stages::game::scene {

/// The layer of short-lived effects: hits, puffs and floating numbers. Nobody holds one; each removes itself.
class effect_scene : public engine::sprite {
public:
    /// What a damage number (type 4) or a heal number (type 10) shows besides its place.
    using effect_info = std::variant<std::monostate, effect_string_request, buff_string_request>;

    /// Hands the request to the family of its type; false for a type that shows nothing, for a type 4 or 10 without
    /// its record, or before the layer has joined the field.
    bool make(unsigned in_type, std::optional<position> in_pos, int in_from_unit_type, const effect_info& in_info);

    stages::sprite_effect* sprite_effect() const { return sprite_effect_; }
    stages::particle_effect* particle_effect() const { return particle_effect_; }
    stages::pop_effect* pop_effect() const { return pop_effect_; }
    stages::gain_item_effect* gain_item_effect() const { return gain_item_effect_; }

protected:
    void init() override;

private:
    // Bottom first.
    engine::ref<stages::sprite_effect> sprite_effect_;
    engine::ref<stages::particle_effect> particle_effect_;
    engine::ref<stages::pop_effect> pop_effect_;
    engine::ref<stages::gain_item_effect> gain_item_effect_;
    engine::ref<stages::buff_effect> buff_effect_;
    engine::ref<stages::kinemo_effect> kinemo_effect_;
    engine::ref<stages::damage_effect> damage_effect_;
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::effect_scene;
} // namespace packbound::stages
