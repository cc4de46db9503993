#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/logic/game/game_event_data.h"

// The numbers that float over a fight. They run on real time, so they fade on during a pause.
namespace packbound::stages {

/// What every floating text shares: it is placed by its box's top left, which it keeps for the moves that start there.
class floating_text_effect : public engine::sprite {
public:
    /// Its box's top left at scale 1, whatever its pivot.
    bool set_pos(double in_x, double in_y) {
        origin_x_ = in_x;
        origin_y_ = in_y;
        set_position(in_x + pivot().x, in_y + pivot().y);
        return true;
    }

protected:
    double origin_x_ = 0;
    double origin_y_ = 0;
};

/// A damage number that swells about its middle, then fades.
class damage_string_effect : public floating_text_effect {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 60;
    static constexpr unsigned TXT_COLOR_NORMAL = 0xFFFFFF;
    static constexpr unsigned TXT_COLOR_CRITICAL = 0xFF0000;
    static constexpr unsigned TXT_COLOR_SKILL = 0xFFFF00;

    damage_string_effect(int in_damage, int in_damage_type, int in_dps_buff_type);

private:
    engine::ref<engine::text_field> txt_;
};

/// The mark of a missed blow, which shakes and fades.
class damage_miss_effect : public floating_text_effect {
public:
    static constexpr double WIDTH = 81;
    static constexpr double HEIGHT = 40;

    damage_miss_effect();

private:
    void shake();

    engine::ref<engine::image> img_;
};

/// A "+" number that appears and rises.
class buff_effect_data : public floating_text_effect {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 60;

    buff_effect_data(double in_value, unsigned in_color, int in_size);

private:
    engine::ref<engine::text_field> txt_;
};

/// The icon of something gained, with its amount beside a gold box.
class gain_item_effect_data : public engine::sprite {
public:
    gain_item_effect_data(int in_reward_type, int in_amount);

private:
    engine::ref<engine::image> img_;
    engine::ref<engine::text_field> txt_;
};

/// The damage numbers and miss marks, newest on top.
class damage_effect : public engine::sprite {
public:
    bool make(position in_target, const effect_string_request& in_info);
};

/// The heal and buff numbers, newest on top.
class buff_effect : public engine::sprite {
public:
    bool make(position in_target, const buff_string_request& in_info);
};

/// Lets the icon of something gained rise and fade.
class gain_item_effect : public engine::sprite {
public:
    bool make(int in_reward_type, int in_amount, position in_src, double in_delay = 0);
};

} // namespace packbound::stages
