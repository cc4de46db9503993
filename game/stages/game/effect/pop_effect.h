#pragma once

#include "engine/vexel/container.h"

#include <string_view>

namespace packbound::stages {

/// Lets a frame of the "ingame" atlas bounce in and vanish.
class pop_effect : public engine::sprite {
public:
    bool make(std::string_view in_texture_name, double in_x, double in_y, double in_delay);
};

} // namespace packbound::stages
