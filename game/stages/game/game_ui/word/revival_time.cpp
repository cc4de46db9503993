#include "game/stages/game/game_ui/word/revival_time.h"

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

namespace {

constexpr double SIZE = 115;
constexpr double USUAL_Y = 80;
constexpr double BELOW_BOSS_PANEL_Y = 200;
/// Room left between a tall boss panel (many bosses' rows) and the countdown.
constexpr double PANEL_GAP = 8;
constexpr engine::rect TITLE_BOX{0, 2, 116, 39};
constexpr engine::rect TIME_BOX{0, 40, 116, 45};
constexpr theme::color RED = 0xE40000;
constexpr theme::text_style TITLE_STYLE{30, RED};
constexpr theme::text_style TIME_STYLE{36, RED};

} // namespace

void revival_time::init() {
    is_auto_hide = false;
    add_frame(this, frames::revival_bg);
    kit::add_text(this, TITLE_BOX, "Revival", TITLE_STYLE);
    txt_remain_time_ = kit::add_text(this, TIME_BOX, {}, TIME_STYLE);
    set_position((enums::WIDTH - SIZE) / 2, USUAL_Y);
}

void revival_time::refresh_pos(bool in_is_boss_appear_phase, double in_panel_bottom) {
    set_y(in_is_boss_appear_phase ? std::max(BELOW_BOSS_PANEL_Y, in_panel_bottom + PANEL_GAP) : USUAL_Y);
}

void revival_time::set_time(int in_seconds) { txt_remain_time_->set_text(to_text(in_seconds)); }

void revival_time::reset() { txt_remain_time_->set_text({}); }

bool revival_time::hide(double in_delay, double in_duration) {
    if (!word::hide(in_delay, in_duration)) return false;
    reset();
    return true;
}

} // namespace packbound::stages::game_ui
