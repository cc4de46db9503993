/*
 * Holds the stage text and a column of four buttons at the side of the battle screen. The parts
 * are made when the bar first joins the screen, and until then the refresh, hide and set calls
 * find null pointers and return false. Once built, the bar is reset and hidden, so its owner has
 * to show it. The buttons act by themselves; the bar only places them and passes refreshes on.
 */
#include "game/stages/game/game_ui/hud/hud_btm.h"

#include "game/stages/game/game_ui/hud/btn/btn_abstract.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::game::game_ui::hud {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

constexpr double STAGE_TEXT_SIZE = 30;
constexpr engine::point FIRST_BUTTON{684, 108};
// The rows stand at y 108, 190, 272 and 354.
constexpr double BUTTON_STEP = 82;

template <class Button> Button* add_button(engine::container* in_bar, int in_row) {
    Button* const button = in_bar->add_child(engine::make<Button>());
    button->set_position(FIRST_BUTTON.x, FIRST_BUTTON.y + BUTTON_STEP * in_row);
    return button;
}

} // namespace

// Built once it joins the screen, so a bar made ahead of its battle stays empty till then.
void hud_btm::init() {
    kit::on_first_joining(this, {this, [this] {
                                     txt_stage_ = add_bitmap_text(this, STAGE_TEXT_BOX, STAGE_TEXT_SIZE,
                                                                  font_finder::floor_font());
                                     btn_pause_ = add_button<btn_pause>(this, 0);
                                     btn_speed_ = add_button<btn_speed>(this, 1);
                                     btn_control_ = add_button<btn_control>(this, 2);
                                     btn_repeat_ = add_button<btn_stage_repeat>(this, 3);
                                     // Comes after all the parts exist, so that the first faces
                                     // already match the settings.
                                     reset();
                                     hide();
                                 }});
}

// The parts are cleared before the base disposes of the sprite that they sit in.
void hud_btm::on_dispose() {
    btn_pause_ = kit::clear(btn_pause_);
    btn_speed_ = kit::clear(btn_speed_);
    btn_control_ = kit::clear(btn_control_);
    btn_repeat_ = kit::clear(btn_repeat_);
    txt_stage_ = kit::clear(txt_stage_);
    ui_sprite::on_dispose();
}

bool hud_btm::refresh_speed() { return btn_speed_ && btn_speed_->refresh(); }
bool hud_btm::refresh_control() { return btn_control_ && btn_control_->refresh(); }
bool hud_btm::refresh_repeat() { return btn_repeat_ && btn_repeat_->refresh(); }

namespace {

// The other buttons keep their rows, so a hidden one leaves a gap. Neither refresh nor reset shows
// it again, as they change only the face.
bool hide_button(btn_abstract* in_button) {
    if (!in_button) return false;
    in_button->set_visible(false);
    return true;
}

} // namespace

bool hud_btm::repeat_hide() { return hide_button(btn_repeat_); }
bool hud_btm::control_hide() { return hide_button(btn_control_); }
bool hud_btm::speed_hide() { return hide_button(btn_speed_); }

bool hud_btm::set_stage(std::string_view in_text) {
    if (!txt_stage_) return false;
    txt_stage_->set_text(in_text);
    return true;
}

bool hud_btm::reset() {
    // The text is the first part built, so its absence means that the bar is not built yet or is
    // already disposed.
    if (!txt_stage_) return false;
    set_stage({});
    refresh_speed();
    refresh_control();
    refresh_repeat();
    return true;
}

} // namespace packbound::stages::game::game_ui::hud
