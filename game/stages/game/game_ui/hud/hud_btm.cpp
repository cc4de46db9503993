#include "game/stages/game/game_ui/hud/hud_btm.h"

#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"
#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

namespace {

constexpr double STAGE_TEXT_SIZE = 30;
constexpr engine::point FIRST_BUTTON{684, 108};
constexpr double BUTTON_STEP = 82;

template <class Button> Button* add_button(engine::container* in_bar, int in_row) {
    Button* const button = in_bar->add_child(engine::make<Button>());
    button->set_position(FIRST_BUTTON.x, FIRST_BUTTON.y + BUTTON_STEP * in_row);
    return button;
}

} // namespace

void hud_btm::init() {
    txt_stage_ = add_bitmap_text(this, STAGE_BOX, STAGE_TEXT_SIZE, font_finder::floor_font());
    add_button<btn_pause>(this, 0);
    btn_speed_ = add_button<btn_speed>(this, 1);
    btn_control_ = add_button<btn_control>(this, 2);
    btn_repeat_ = add_button<btn_stage_repeat>(this, 3);
    reset();
}

bool hud_btm::refresh_speed() { return btn_speed_->refresh(); }
bool hud_btm::refresh_control() { return btn_control_->refresh(); }
bool hud_btm::refresh_repeat() { return btn_repeat_->refresh(); }

void hud_btm::repeat_hide() { btn_repeat_->set_visible(false); }
void hud_btm::control_hide() { btn_control_->set_visible(false); }
void hud_btm::speed_hide() { btn_speed_->set_visible(false); }

void hud_btm::set_stage(std::string_view in_text) { txt_stage_->set_text(in_text); }

void hud_btm::reset() {
    set_stage({});
    refresh_speed();
    refresh_control();
    refresh_repeat();
}

} // namespace packbound::stages::game_ui
