#pragma once

#include "game/logic/game/game_event_data.h"
#include "game/stages/game/effect/floating_text.h"

namespace packbound::stages {

/// A damage number that swells about its middle, then fades.
class damage_string_effect : public floating_text_of<floating_number_fields> {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 60;
    static constexpr unsigned TXT_COLOR_NORMAL = 0xFFFFFF;
    static constexpr unsigned TXT_COLOR_CRITICAL = 0xFF0000;
    static constexpr unsigned TXT_COLOR_SKILL = 0xFFFF00;

    damage_string_effect(int in_damage, int in_damage_type, int in_dps_buff_type);
};

/// The mark of a missed blow, which shakes and fades.
class damage_miss_effect : public floating_text_of<floating_mark_fields> {
public:
    static constexpr double WIDTH = 81;
    static constexpr double HEIGHT = 40;

    damage_miss_effect();
};

/// The damage numbers and miss marks, newest on top.
class damage_effect : public engine::sprite {
public:
    bool make(position in_target, const effect_string_request& in_info);
};

} // namespace packbound::stages
