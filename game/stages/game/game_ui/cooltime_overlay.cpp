/*
 * Runs a cooltime as a draining shade with a countdown. A subclass calls make_shade once,
 * start_shade for each cooltime, and advance_shade with the elapsed seconds until it returns true.
 */
#include "game/stages/game/game_ui/cooltime_overlay.h"

#include <cmath>

namespace packbound::stages::game_ui {

namespace {
constexpr double SHADE_ALPHA = 0.6;
}

void cooltime_overlay::make_shade(const engine::rect& in_box, const engine::rect& in_text_box) {
    gauge_cooltime_ = add_frame_gauge(this, frames::skill_cooltime_gauge, {}, engine::gauge_axis::vertical);
    gauge_cooltime_->set_alpha(SHADE_ALPHA);
    // A shade: what lies under it still reads through it.
    gauge_cooltime_->set_dimming(true);
    stretch(gauge_cooltime_, in_box);
    txt_cooltime_ = add_seconds_text(this, in_text_box);
    stop_shade();
}

// Starting again while one runs begins from the full length. A length of 0 or less hides both
// parts and skips refresh_gauge, which divides by the length.
void cooltime_overlay::start_shade(double in_seconds) {
    cooltime_ = in_seconds;
    total_time_ = 0;
    if (gauge_cooltime_) gauge_cooltime_->set_visible(is_running());
    if (txt_cooltime_) txt_cooltime_->set_visible(is_running());
    if (is_running()) refresh_gauge();
}

bool cooltime_overlay::advance_shade(double in_elapsed_time) {
    if (!is_running()) return false;
    total_time_ += in_elapsed_time;
    // Stopping sets the length to 0, so the end is reported just once.
    if (total_time_ > cooltime_) {
        stop_shade();
        return true;
    }
    refresh_gauge();
    return false;
}

// With 4.2 of 10 seconds gone the shade is 0.58 full and the text rounds 5.8 up to 6.
void cooltime_overlay::refresh_gauge() {
    if (gauge_cooltime_) gauge_cooltime_->set_ratio(1 - total_time_ / cooltime_);
    if (txt_cooltime_) txt_cooltime_->set_text(to_text(engine::to_int(std::ceil(cooltime_ - total_time_))));
}

} // namespace packbound::stages::game_ui
