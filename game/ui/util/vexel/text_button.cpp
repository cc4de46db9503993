#include "game/ui/util/vexel/text_button.h"

#include <stdexcept>

#include "engine/vexel/text/text_layout.h"
#include "game/common_lib/font/font_finder.h"
#include "game/ui/tween/tween_button.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

text_button::text_button(engine::texture* in_texture, engine::callback<> in_callback, std::string_view in_text,
                         double in_txt_x, double in_txt_y, double in_txt_width, double in_txt_height,
                         std::uint32_t in_txt_size, std::uint32_t in_txt_color, bool in_need_click_ani,
                         bool in_is_enable_touch_txt)
    : callback_(std::move(in_callback)), need_click_ani_(in_need_click_ani) {
    if (!callback_) throw std::invalid_argument("[text_button] callback is null");
    btn_ = ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &text_button::on_trigger}, 0, 0, true);
    btn_->mAlphaWhenDisabled = 1;

    txt_ = ui_util::init_text(this, in_txt_x, in_txt_y, in_txt_width, in_txt_height, in_txt_size, in_txt_color,
                              font_finder::string_font_vexel(), text_align_enum::CENTER);
    txt_->set_text(in_text);
    if (in_is_enable_touch_txt) kit::on_tap(txt_, {this, &text_button::on_trigger});
}

void text_button::enabled(bool in_enabled) {
    if (disposed()) return;
    btn_->set_enabled(in_enabled);
    txt_->set_alpha(btn_->alpha());
}

void text_button::on_trigger() {
    if (need_click_ani_) tween_button_manager::getInstance().add(this);
    callback_();
}

engine::rect text_button::face_of(double in_width, double in_height) {
    constexpr double SIDE_MARGIN = 10;
    constexpr double LIP = 6; // the dark edge under a button's face
    return {SIDE_MARGIN, 0, in_width - 2 * SIDE_MARGIN, in_height - LIP};
}

engine::rect text_button::line_on_face(double in_width, double in_height, double in_size) {
    const engine::rect face = face_of(in_width, in_height);
    const double line = in_size * engine::LINE_HEIGHT;
    return {face.x, face.y + (face.height - line) / 2, face.width, line};
}

bool text_button::set_texture(engine::texture* in_texture) {
    if (!in_texture || disposed()) return false;
    btn_->set_texture(in_texture);
    return true;
}

} // namespace packbound
