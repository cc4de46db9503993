/*
 * Stacks text fields down a sprite, placing each by one of two separate rules: `add` counts the
 * lines made so far, while `add2` follows a running position that grows with the measured text.
 * Both put their fields in the same list, but `add` does not move the running position, so mixing
 * them can overlap lines.
 */
#include "game/ui/common/txt_multiline.h"

#include "game/ui/util/vexel/util.h"

namespace packbound {

txt_multiline::txt_multiline(std::string in_font, std::uint32_t in_size, std::uint32_t in_color, double in_line_width,
                             double in_line_height, double in_interval, text_align_enum in_halign,
                             std::int32_t in_leading)
    : default_font_name_(std::move(in_font)), default_font_size_(in_size), default_font_color_(in_color),
      txt_width_(in_line_width), txt_height_(in_line_height), interval_(in_interval), leading_(in_leading),
      halign_(in_halign) {}

bool txt_multiline::add(std::string_view in_text, std::int32_t in_color, bool in_is_html) {
    if (disposed()) return false;
    // A colour with all 32 bits set is also -1 here and so gives the default.
    const std::uint32_t color = in_color == -1 ? default_font_color_ : static_cast<std::uint32_t>(in_color);
    // The present interval counts for all earlier lines: with two lines there, 30 places the third
    // at 60, and changing it to 40 first places it at 80.
    engine::text_field* const line =
        ui_util::init_text(this, 0, interval_ * static_cast<double>(txt_vec_.size()), txt_width_, txt_height_,
                           default_font_size_, color, default_font_name_, halign_, text_align_enum::TOP);
    line->set_text(in_text);
    line->set_html(in_is_html);
    txt_vec_.emplace_back(line);
    return true;
}

bool txt_multiline::add2(std::string_view in_text, std::int32_t in_color, bool in_is_html) {
    if (disposed()) return false;
    const std::uint32_t color = in_color == -1 ? default_font_color_ : static_cast<std::uint32_t>(in_color);
    engine::text_field* const line =
        ui_util::init_text(this, 0, pos_y_item_, txt_width_, txt_height_, default_font_size_, color, default_font_name_,
                           halign_, text_align_enum::TOP, leading_);
    line->set_text(in_text);
    line->set_html(in_is_html);
    txt_vec_.emplace_back(line);
    pos_y_item_ += line->text_bounds().height + interval_;
    return true;
}

void txt_multiline::on_dispose() {
    for (engine::text_field* const line : txt_vec_) ui_util::clear_text(line);
    txt_vec_.clear();
    default_font_name_.clear();
    default_font_size_ = 0;
    default_font_color_ = 0xFFFFFF;
    txt_width_ = 0;
    txt_height_ = 0;
    interval_ = 0;
    halign_ = text_align_enum::LEFT;
    engine::sprite::on_dispose();
}

} // namespace packbound
