/*
 * Shows a small panel with a title and a number that the caller supplies through set_time; nothing
 * here counts down. set_visible can only hide it, so it appears through the inherited show. A hide
 * that takes effect also wipes the number, so that the next show doesn't begin with an old one.
 */
#include "game/stages/game/game_ui/word/revival_time.h"

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game::game_ui::word {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

constexpr double USUAL_Y = 80;
/// Under the boss's panel while the boss is on the field.
constexpr double BOSS_PHASE_Y = 200;
constexpr engine::rect TITLE_BOX{0, 2, 116, 39};
constexpr engine::rect TIME_BOX{0, 40, 116, 45};
constexpr theme::color RED = 0xE40000;
constexpr double TITLE_SIZE = 30;
constexpr double TIME_SIZE = 36;

} // namespace

void revival_time::init() {
    add_frame(this, frames::revival_bg);
    add_title_text(this, TITLE_BOX, TITLE_SIZE, RED)->set_text("Revival");
    txt_remain_time_ = add_title_text(this, TIME_BOX, TIME_SIZE, RED);
}

void revival_time::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

bool revival_time::refresh_pos(bool in_is_boss_appear_phase) {
    set_y(in_is_boss_appear_phase ? BOSS_PHASE_Y : USUAL_Y);
    return true;
}

bool revival_time::set_time(int in_seconds) {
    if (!txt_remain_time_ || txt_remain_time_->disposed()) return false;
    txt_remain_time_->set_text(to_text(in_seconds));
    return true;
}

void revival_time::reset() { txt_remain_time_->set_text({}); }

bool revival_time::hide(double in_delay, double in_duration) {
    if (!ui_sprite::hide(in_delay, in_duration)) return false;
    // The number goes as soon as the hide is accepted, before its delay and fade have run; a panel
    // that was already hidden keeps its text.
    reset();
    return true;
}

} // namespace packbound::stages::game::game_ui::word
