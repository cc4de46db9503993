#pragma once

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"

#include <string_view>

// The effects that are cut from the battle's atlases. They run on real time.
namespace packbound::stages {

/// The puff in which fighters vanish and appear; false when the atlas lacks its frames.
bool make_dead_effect(engine::container* in_layer, position in_target);

/// Lets a frame of the "ingame" atlas bounce in and vanish.
class pop_effect : public engine::sprite {
public:
    bool make(std::string_view in_texture_name, position in_place, double in_delay);
};

} // namespace packbound::stages
