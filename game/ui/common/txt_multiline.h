#pragma once

#include "game/ui/util/vexel/text_align_enum.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/vexel/sprite.h"
#include "engine/vexel/text_field.h"

namespace packbound {

/// A block of text lines, each in a box of its own and possibly in its own colour.
class txt_multiline : public engine::sprite {
public:
    txt_multiline(std::string in_font, std::uint32_t in_size, std::uint32_t in_color, double in_line_width,
                  double in_line_height, double in_interval, text_align_enum in_halign, std::int32_t in_leading = 0);

    /// A line at a fixed pitch: the interval times the number of lines so far. A colour of -1 is the default one.
    bool add(std::string_view in_text, std::int32_t in_color = -1, bool in_is_html = false);
    /// A line under the text of the last such line, the interval apart.
    bool add2(std::string_view in_text, std::int32_t in_color = -1, bool in_is_html = false);
    /// Leaves room before the next `add2`; true.
    bool add_pos_y(std::int32_t in_step = 20) {
        pos_y_item_ += in_step;
        return true;
    }

    /// The vertical step, for the lines added afterwards.
    double interval() const { return interval_; }
    void interval(double in_interval) { interval_ = in_interval; }

protected:
    void on_dispose() override;

private:
    std::vector<engine::weak<engine::text_field>> txt_vec_;
    std::string default_font_name_;
    std::uint32_t default_font_size_ = 0;
    std::uint32_t default_font_color_ = 0xFFFFFF;
    double txt_width_ = 0;
    double txt_height_ = 0;
    double interval_ = 0;
    std::int32_t leading_ = 0;
    text_align_enum halign_ = text_align_enum::LEFT;
    double pos_y_item_ = 0;
};

} // namespace packbound
