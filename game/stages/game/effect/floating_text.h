#pragma once

#include "engine/tween/tween.h"
#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/logic/util/position.h"

#include <string>

// The numbers that float over a fight. They run on real time, so they fade on during a pause.
namespace packbound::stages {

/// What every floating text shares: it is placed by its box's top left, which it keeps for the moves that start there.
/// Its own text or picture comes first, from its fields, then that place.
template <class Fields> class floating_text_of : public engine::sprite, protected Fields {
public:
    /// Its box's top left at scale 1.
    bool set_pos(double in_x, double in_y) {
        set_position(in_x, in_y);
        origin_x_ = in_x;
        origin_y_ = in_y;
        return true;
    }

protected:
    /// Stops its moves, leaves its container, lets its text or picture go, and forgets its place.
    void on_dispose() override {
        engine::kill_tweens_of(this);
        remove_from_parent();
        engine::sprite::on_dispose();
        origin_x_ = 0;
        origin_y_ = 0;
    }

    double origin_x_ = 0;
    double origin_y_ = 0;
};

/// A number's text.
struct floating_number_fields {
    engine::ref<engine::text_field> txt_;
};

/// A mark's picture.
struct floating_mark_fields {
    engine::ref<engine::image> img_;
};

namespace floating_text {

/// How long a text stays at full strength before it fades.
inline constexpr double HOLD_SECONDS = 0.2;

/// A place a little off the target, so that texts in one spot do not cover each other: [-5, 5).
double jitter();
inline engine::tween_builder<engine::display_object> linear(engine::display_object* in_node, double in_seconds) {
    return engine::tween_to(in_node, in_seconds).ease(engine::easing::linear);
}
/// Frees the text when its last tween ends.
engine::callback<> removal(engine::display_object* in_node);
/// Holds it, then fades it out and frees it.
void fade_away(engine::display_object* in_node);
/// A number across its box, in the bold number font.
engine::text_field* add_number(engine::container* in_parent, double in_width, double in_height,
                               const std::string& in_text, double in_size, unsigned in_color);

} // namespace floating_text

/// The icon of something gained, with its amount beside a gold box.
class gain_item_effect_data : public engine::sprite {
public:
    gain_item_effect_data(int in_reward_type, int in_amount);

protected:
    /// Stops its rise, leaves its container, and lets its picture and text go.
    void on_dispose() override {
        engine::kill_tweens_of(this);
        remove_from_parent();
        engine::sprite::on_dispose();
    }

private:
    engine::ref<engine::image> img_;
    engine::ref<engine::text_field> txt_;
};

/// Lets the icon of something gained rise and fade.
class gain_item_effect : public engine::sprite {
public:
    bool make(int in_reward_type, int in_amount, double in_src_x, double in_src_y, double in_delay = 0);
};

} // namespace packbound::stages
