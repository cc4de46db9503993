/*
 * Rolls random values, tests boxes and points, places scaled display objects and edits short
 * texts, keeping no state between calls. Object tests reduce both objects to rectangles and end in
 * is_collision_rect. The scaling helper ends in set_center, and dot normalizes both vectors first.
 * The text functions work on UTF-8 bytes but count characters, so a cut never falls inside one.
 */
#include "game/logic/util/util.h"
#include "game/logic/util/timeout_obj.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "engine/vexel/display_object.h"
#include "game/logic/enums.h"

namespace packbound::logic::util {
namespace {

constexpr double LAYOUT_HEIGHT = 1024;

// UTF-8 continuation bytes have the top bits 10; a byte with other top bits begins a character.
bool starts_character(char in_byte) { return (in_byte & 0xC0) != 0x80; }

/// The byte at which a UTF-8 text's character of that index starts; the text's size when it has fewer.
std::size_t character_start(std::string_view in_text, int in_index) {
    for (std::size_t at = 0; at < in_text.size(); ++at) {
        // The index counts down only at starting bytes: in "aéb", index 2 skips the two bytes of
        // "é" and gives byte 3. An index of zero or less gives the first character.
        if (starts_character(in_text[at]) && in_index-- <= 0) return at;
    }
    return in_text.size();
}

engine::rect box_of(const engine::display_object* in_obj) {
    return {in_obj->x(), in_obj->y(), in_obj->width(), in_obj->height()};
}

} // namespace

// For (3, 1) the real lies between 1 and 3: 1 and 3 each get a quarter of the rolls, 2 gets half.
int util::rand_int(int in_max, int in_min) { return engine::to_int(engine::round(rand_number(in_max, in_min))); }

double util::rand_number(double in_max, double in_min) {
    return in_max == in_min ? in_max : engine::random() * (in_max - in_min) + in_min;
}

bool util::is_collision_rect(const engine::rect& in_src, const engine::rect& in_dest) {
    return in_src.x < in_dest.right() && in_src.right() > in_dest.x && in_src.y < in_dest.bottom() &&
           in_src.bottom() > in_dest.y;
}

bool util::is_collision(const engine::display_object* in_src, const engine::display_object* in_dest) {
    return in_src && in_dest && is_collision_rect(box_of(in_src), box_of(in_dest));
}

// The whole rectangle is scaled, position and size, so it meets the point in pixels.
bool util::is_inside(position in_src, const engine::rect& in_dest, bool in_is_using_resolution) {
    const double ratio = in_is_using_resolution ? enums::RESOLUTION_RATIO() : 1;
    const engine::rect area{in_dest.x * ratio, in_dest.y * ratio, in_dest.width * ratio, in_dest.height * ratio};
    return area.contains({in_src.x(), in_src.y()});
}

position util::normalize(position in_pt) {
    const double length = std::sqrt(in_pt.x() * in_pt.x() + in_pt.y() * in_pt.y());
    return {in_pt.x() / length, in_pt.y() / length};
}

// Lengths drop out: (2, 0) and (0, 5) give 0, as do any perpendicular vectors.
double util::dot(position in_pt1, position in_pt2) {
    const position first = normalize(in_pt1);
    const position second = normalize(in_pt2);
    return first.x() * second.x() + first.y() * second.y();
}

bool util::set_center(engine::display_object* in_obj, double in_x, double in_y, double in_width, double in_height,
                      double in_origin_scale_x, double in_origin_scale_y) {
    if (!in_obj) return false;
    // The width and height are those at scale 1. With width 100, origin scale 2 and current scale
    // 1, the box is 200 wide and the object moves right by 50, leaving 50 on both sides.
    in_obj->set_position(in_x + (in_origin_scale_x - in_obj->scale_x()) / 2 * in_width,
                         in_y + (in_origin_scale_y - in_obj->scale_y()) / 2 * in_height);
    return true;
}

bool util::set_center_after_scale(engine::display_object* in_obj, double in_x, double in_y, double in_scale) {
    if (!in_obj) return false;
    // The size is read before the scale changes, and the scale is set before set_center, which
    // reads it back from the object.
    const double width = in_obj->width();
    const double height = in_obj->height();
    in_obj->set_scale(in_scale);
    return set_center(in_obj, in_x, in_y, width, height, 1, 1);
}

timeout_obj* util::clear_timeout_obj(timeout_obj* in_obj) {
    // Only the pending call is dropped; the object itself is not freed.
    if (in_obj) in_obj->clear();
    return nullptr;
}

// Keeps the distance to the bottom edge: at height 1136, y 1000 becomes 1112, still 24 above it.
double util::convert_pos_y_using_enum_height(double in_pos_y) { return in_pos_y + (enums::HEIGHT() - LAYOUT_HEIGHT); }

std::string util::make_num_str(unsigned in_value, unsigned in_digit) {
    std::string text = std::to_string(in_value);
    // A longer number keeps all its digits, and the test keeps the unsigned subtraction from
    // wrapping.
    if (text.size() < in_digit) text.insert(0, in_digit - text.size(), '0');
    return text;
}

std::string util::set_reduce_str(std::string_view in_str, unsigned in_length) {
    const std::size_t end = character_start(in_str, static_cast<int>(in_length));
    // The dots are added only when something was cut, so the result can be two characters longer
    // than in_length.
    return std::string(in_str.substr(0, end)) + (end < in_str.size() ? ".." : "");
}

std::string util::set_char_at(std::string_view in_str, std::string_view in_char, int in_index) {
    return std::string(in_str.substr(0, character_start(in_str, in_index)))
        .append(in_char)
        .append(in_str.substr(character_start(in_str, in_index + 1)));
}

std::vector<unsigned> util::convert_string_to_array(std::string_view in_str) {
    std::vector<unsigned> digits;
    for (const char byte : in_str) {
        if (starts_character(byte))
            digits.push_back(byte >= '0' && byte <= '9' ? static_cast<unsigned>(byte - '0') : 0);
    }
    return digits;
}

util::calendar_day util::date_convert_string_to_number(std::string_view in_date) {
    const auto take = [&in_date](std::size_t in_length) {
        const std::string_view part = in_date.substr(0, in_length);
        // Drops the part and its separator; the minimum covers a last part that has no separator
        // after it.
        in_date.remove_prefix(std::min(part.size() + 1, in_date.size()));
        return engine::to_int(engine::parse_number(part));
    };
    // The order matters, as each take shortens in_date: "2026-03-07 12:00" leaves "03-07 12:00",
    // then "07 12:00", of which two characters are the day.
    const int year = take(in_date.find('-'));
    const int mon = take(in_date.find('-'));
    return {year, mon, take(2)};
}

} // namespace packbound::logic::util
