/*
 * Joins a picture button and a text label into one sprite, sending a press on the picture, and on
 * the label if asked, to on_trigger. That starts the press animation when wanted and then runs the
 * caller's callback. Once on_dispose has run, both parts are null, and the setters check for that.
 */
#include "game/ui/util/vexel/text_button.h"

#include <stdexcept>

#include "game/common_lib/font/font_finder.h"
#include "game/ui/tween/tween_button.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

text_button::text_button(engine::texture* in_texture, engine::callback<> in_callback, std::string_view in_text,
                         double in_txt_x, double in_txt_y, double in_txt_width, double in_txt_height,
                         std::uint32_t in_txt_size, std::uint32_t in_txt_color, bool in_need_click_ani,
                         bool in_is_enable_touch_txt) {
    if (!in_callback) throw std::invalid_argument("[text_button] callback is null");
    callback_ = std::move(in_callback);
    need_click_ani_ = in_need_click_ani;
    // No down picture is given, so the filter darkens the button while it is pressed. It is made
    // before the label, which thus lies over it.
    btn_ = ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &text_button::on_trigger}, 0, 0, true);
    btn_->mAlphaWhenDisabled = 1;

    txt_ = ui_util::init_text(this, in_txt_x, in_txt_y, in_txt_width, in_txt_height, in_txt_size, in_txt_color,
                              font_finder::string_font_vexel(), text_align_enum::CENTER);
    txt_->set_text(in_text);
    if (in_is_enable_touch_txt) kit::on_tap(txt_, {this, &text_button::on_trigger});
}

void text_button::enabled(bool in_enabled) {
    if (!btn_ || !txt_) return;
    btn_->set_enabled(in_enabled);
    txt_->set_alpha(btn_->alpha());
}

void text_button::on_trigger() {
    if (need_click_ani_) tween_button_manager::getInstance().add(this);
    callback_();
}

bool text_button::set_texture(engine::texture* in_texture) {
    if (!in_texture || !btn_) return false;
    btn_->set_texture(in_texture);
    return true;
}

void text_button::on_dispose() {
    // The clear functions return null, which empties the fields so that later calls on them do
    // nothing.
    btn_ = ui_util::clear_btn(btn_);
    if (txt_) txt_->remove_event_listeners();
    txt_ = ui_util::clear_text(txt_);
    callback_ = {};
    sprite::on_dispose();
}

} // namespace packbound
