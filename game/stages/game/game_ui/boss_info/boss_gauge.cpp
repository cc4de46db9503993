#include "game/stages/game/game_ui/boss_info/boss_gauge.h"

namespace packbound::stages::game_ui {

boss_gauge::boss_gauge(const look& in_look) {
    add_frame(this, in_look.bg);
    gauge_red_ = add_frame_gauge(this, in_look.red, in_look.fill_place);
    gauge_blue_ = add_frame_gauge(this, in_look.blue, in_look.fill_place);
}

bool boss_gauge::set_ratio(double in_ratio) {
    if (!gauge_red_ || !gauge_blue_) return false;
    gauge_red_->set_ratio(in_ratio * 2);
    gauge_blue_->set_ratio(in_ratio * 2 - 1);
    return true;
}

} // namespace packbound::stages::game_ui
