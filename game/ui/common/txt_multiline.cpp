#include "game/ui/common/txt_multiline.h"

#include "game/ui/util/vexel/util.h"

namespace packbound {

txt_multiline::txt_multiline(std::string in_font, double in_size, std::uint32_t in_color, double in_line_width,
                             double in_line_height, double in_interval, engine::text_align in_halign, double in_leading)
    : interval(in_interval), format_{std::move(in_font), in_size, in_color, in_halign, text_align::top, in_leading},
      line_size_{in_line_width, in_line_height} {}

bool txt_multiline::add(std::string_view in_text, std::optional<std::uint32_t> in_color, bool in_is_html) {
    return add_line(interval * num_children(), 0, in_text, in_color, in_is_html) != nullptr;
}

bool txt_multiline::add2(std::string_view in_text, std::optional<std::uint32_t> in_color, bool in_is_html) {
    const engine::text_field* const line = add_line(pos_y_item_, format_.leading, in_text, in_color, in_is_html);
    if (line) pos_y_item_ += line->text_bounds().height + interval;
    return line != nullptr;
}

engine::text_field* txt_multiline::add_line(double in_y, double in_leading, std::string_view in_text,
                                            std::optional<std::uint32_t> in_color, bool in_is_html) {
    if (disposed()) return nullptr;
    engine::text_field* const line =
        ui_util::init_text(this, 0, in_y, line_size_.x, line_size_.y, format_.size, in_color.value_or(format_.color),
                           format_.font, format_.halign, format_.valign, in_leading);
    line->set_text(in_text);
    line->set_html(in_is_html);
    return line;
}

} // namespace packbound
