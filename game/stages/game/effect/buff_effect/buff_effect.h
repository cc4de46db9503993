#pragma once

#include "game/logic/game/game_event_data.h"
#include "game/stages/game/effect/floating_text.h"

namespace packbound::stages {

/// A "+" number that appears and rises.
class buff_effect_data : public floating_text_of<floating_number_fields> {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 60;

    buff_effect_data(double in_value, unsigned in_color, int in_size);
};

/// The heal and buff numbers, newest on top.
class buff_effect : public engine::sprite {
public:
    bool make(position in_target, const buff_string_request& in_info);
};

} // namespace packbound::stages
