#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

namespace packbound::stages {

class buff_effect;
class damage_effect;
class gain_item_effect;
class particle_effect;
class pop_effect;
class sprite_effect;

/// The layer of short-lived effects: hits, puffs and floating numbers. Nobody holds one; each removes itself.
class effect_scene : public engine::sprite {
public:
    // Each is false for a type that shows nothing, or before the layer has joined the field.
    bool make(const effect_request& in_request);
    /// A damage number, or the miss mark for no damage.
    bool make_damage(const effect_string_request& in_request);
    /// The "+" number of a heal.
    bool make_buff(const buff_string_request& in_request);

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
    engine::ref<engine::sprite> kinemo_effect_;
    engine::ref<stages::damage_effect> damage_effect_;
};

} // namespace packbound::stages
