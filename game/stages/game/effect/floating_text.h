#pragma once

#include "engine/vexel/container.h"
#include "game/logic/game/game_event_data.h"

// The numbers that float over a fight. They run on real time, so they fade on during a pause.
namespace packbound::stages {

/// A damage number that swells and fades, or the shaking miss mark when there was no damage.
bool make_damage_effect(engine::container* in_layer, const effect_string_request& in_request);
/// A "+" number that appears and rises.
bool make_buff_effect(engine::container* in_layer, const buff_string_request& in_request);

/// Lets the icon of something gained rise and fade.
class gain_item_effect : public engine::sprite {
public:
    bool make(int in_reward_type, int in_amount, position in_src, double in_delay = 0);
};

} // namespace packbound::stages
