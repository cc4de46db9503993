#include "game/stages/game/game_ui/boss_info/boss_gauge.h"

namespace packbound::stages::game_ui {

namespace {
constexpr double HALF = 0.5;
}

boss_gauge::boss_gauge(const look& in_look)
    : tex_gauge_blue_(ingame_texture(in_look.blue)), tex_gauge_red_(ingame_texture(in_look.red)) {
    img_gauge_bg_ = add_frame(this, in_look.bg);
    img_gauge_red_ = add_frame(this, in_look.red, in_look.fill_place.x, in_look.fill_place.y);
    // Without its pictures the bar has no fill, and only the names show.
    if (!tex_gauge_blue_ || !tex_gauge_red_) return;
    gauge_ = add_frame_gauge(this, in_look.blue, in_look.fill_place);
    current_gauge_tex_ = tex_gauge_blue_;
}

bool boss_gauge::set_ratio(double in_ratio) {
    if (!gauge_) return false;
    const bool is_upper_half = in_ratio > HALF;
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
