#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vexel/geometry.h"
#include "game/logic/util/position.h"

namespace engine {
class display_object;
class json;
} // namespace engine

namespace packbound {
class timeout_obj;
}

namespace packbound::logic::util {

/// Random rolls, geometry tests and small text tools, as static functions of a class that is never made.
/// `game_util` names it from anywhere in the game.
class util {
public:
    util() = delete;

    /// A uniform real rounded to the nearest integer, so each bound is half as likely as an inner value. Maximum first.
    static int rand_int(int in_max, int in_min);
    /// Uniform in [in_min, in_max). Maximum first.
    static double rand_number(double in_max, double in_min);

    /// Rectangles that only touch do not collide.
    static bool is_collision_rect(const engine::rect& in_src, const engine::rect& in_dest);
    static bool is_collision(const engine::display_object* in_src, const engine::display_object* in_dest);
    /// Edges count as inside. With `in_is_using_resolution` the point is in pixels and the rectangle in logical units.
    static bool is_inside(position in_src, const engine::rect& in_dest, bool in_is_using_resolution);
    static position normalize(position in_pt);
    /// The cosine of the angle between two vectors.
    static double dot(position in_pt1, position in_pt2);

    /// Keeps a scaled object centred on the box at (in_x, in_y) that it filled at its origin scale; false without it.
    static bool set_center(engine::display_object* in_obj, double in_x, double in_y, double in_width, double in_height,
                           double in_origin_scale_x, double in_origin_scale_y);
    static bool set_center_after_scale(engine::display_object* in_obj, double in_x, double in_y, double in_scale);
    /// The x that centres a box within a base, corrected by an offset.
    static constexpr double calc_proper_pos_x(double in_base_width, double in_offset_x, double in_offset_width) {
        return (in_base_width - in_offset_width) * 0.5 - in_offset_x;
    }
    static constexpr double calc_proper_pos_y(double in_base_height, double in_offset_y, double in_offset_height) {
        return (in_base_height - in_offset_height) * 0.5 - in_offset_y;
    }
    /// Moves a y laid out for a screen 1024 units high to this screen's height.
    static double convert_pos_y_using_enum_height(double in_pos_y);

    /// An opaque text of at most 40 characters that differs from call to call.
    static std::string make_unique_str();
    /// Fills with leading zeros: (5, 3) gives "005".
    static std::string make_num_str(unsigned in_value, unsigned in_digit);
    /// Cuts a longer text to `in_length` characters followed by "..".
    static std::string set_reduce_str(std::string_view in_str, unsigned in_length = 10);
    /// Replaces the character at an index; an index past the end appends.
    static std::string set_char_at(std::string_view in_str, std::string_view in_char, int in_index);
    /// One digit for each character; 0 for one that is no digit.
    static std::vector<unsigned> convert_string_to_array(std::string_view in_str);

    struct calendar_day {
        int year = 0;
        int mon = 0;
        int day = 0;
    };
    /// Reads "2026-03-07"; a time after it is ignored.
    static calendar_day date_convert_string_to_number(std::string_view in_date);

    /// Cancels the pending call and answers null, for `t = clear_timeout_obj(t)`.
    static timeout_obj* clear_timeout_obj(timeout_obj* in_obj);

    /// The path and the decoding of a table kept outside the application, which release and device builds encrypt.
    static std::string make_local_data_path(std::string_view in_filename, int in_index = -1);
    static std::optional<engine::json> decode_json_data(const std::string& in_data, bool in_is_force_decrypt = false);
};

} // namespace packbound::logic::util

namespace packbound {
using game_util = logic::util::util;
}
