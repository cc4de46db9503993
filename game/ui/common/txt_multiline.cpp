#include "game/ui/common/txt_multiline.h"

#include "game/ui/util/vexel/util.h"

namespace packbound {

txt_multiline::txt_multiline(std::string in_font, std::uint32_t in_size, std::uint32_t in_color, double in_line_width,
                             double in_line_height, double in_interval, text_align_enum in_halign,
                             std::int32_t in_leading)
    : default_font_name_(std::move(in_font)), default_font_size_(in_size), default_font_color_(in_color),
      txt_width_(in_line_width), txt_height_(in_line_height), interval_(in_interval), leading_(in_leading),
      halign_(in_halign) {}

bool txt_multiline::add(std::string_view in_text, std::optional<std::uint32_t> in_color, bool in_is_html) {
    return add_line(interval_ * static_cast<double>(txt_vec_.size()), 0, in_text, in_color, in_is_html) != nullptr;
}

bool txt_multiline::add2(std::string_view in_text, std::optional<std::uint32_t> in_color, bool in_is_html) {
    const engine::text_field* const line = add_line(pos_y_item_, leading_, in_text, in_color, in_is_html);
    if (line) pos_y_item_ += line->text_bounds().height + interval_;
    return line != nullptr;
}

engine::text_field* txt_multiline::add_line(double in_y, std::int32_t in_leading, std::string_view in_text,
                                            std::optional<std::uint32_t> in_color, bool in_is_html) {
    if (disposed()) return nullptr;
    engine::text_field* const line = ui_util::init_text(this, 0, in_y, txt_width_, txt_height_, default_font_size_,
                                                        in_color.value_or(default_font_color_), default_font_name_,
                                                        halign_, text_align_enum::TOP, in_leading);
    line->set_text(in_text);
    line->set_html(in_is_html);
    txt_vec_.emplace_back(line);
    return line;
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
