/*
 * Draws a life bar that empties twice, with one gauge over a still red picture. The constructor
 * stacks ground, red picture and gauge in that order; set_ratio then picks the gauge's texture and
 * spreads half of the life over its whole length.
 */
#include "game/stages/game/game_ui/boss_info/boss_gauge.h"

namespace packbound::stages::game_ui {

namespace {
constexpr double HALF = 0.5;
}

boss_gauge::boss_gauge(engine::texture* in_bg, engine::texture* in_blue, engine::texture* in_red, double in_fill_x,
                       double in_fill_y)
    : tex_gauge_blue_(in_blue), tex_gauge_red_(in_red) {
    const auto add_image = [this](engine::texture* in_texture, double in_x, double in_y) {
        engine::image* const picture = add_child(engine::make<engine::image>(in_texture));
        picture->set_position(in_x, in_y);
        picture->set_touchable(false);
        return picture;
    };
    img_gauge_bg_ = add_image(in_bg, 0, 0);
    img_gauge_red_ = add_image(in_red, in_fill_x, in_fill_y);
    // Without its pictures the bar has no fill, and only the names show.
    if (!tex_gauge_blue_ || !tex_gauge_red_) return;
    gauge_ = add_child(engine::make<engine::gauge>(tex_gauge_blue_, engine::gauge_axis::horizontal));
    gauge_->set_position(in_fill_x, in_fill_y);
    gauge_->set_touchable(false);
    current_gauge_tex_ = tex_gauge_blue_;
}

// At 0.75 the gauge is blue and (0.75 - 0.5) * 2 = 0.5 full; at 0.3 it is red and 0.6 full.
// Exactly 0.5 belongs to the lower half: a full red bar.
bool boss_gauge::set_ratio(double in_ratio) {
    if (!gauge_) return false;
    const bool is_upper_half = in_ratio > HALF;
    // In the lower half the still picture must go, or its red would fill the part that the red
    // gauge has drained.
    img_gauge_red_->set_visible(is_upper_half);
    engine::texture* const wanted = is_upper_half ? tex_gauge_blue_ : tex_gauge_red_;
    if (wanted != current_gauge_tex_) {
        gauge_->set_texture(wanted);
        current_gauge_tex_ = wanted;
    }
    // The gauge keeps its share within 0 to 1.
    gauge_->set_ratio(is_upper_half ? (in_ratio - HALF) * 2 : in_ratio * 2);
    return true;
}

} // namespace packbound::stages::game_ui
