#pragma once

#include <cstdint>
#include <string>

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"

namespace packbound::ui::util {

/// A shadow behind a picture; the angle is in degrees, the blur across and down.
struct drop_shadow {
    double distance = 0;
    double angle = 0;
    std::uint32_t color = 0;
    double alpha = 1;
    double blur_x = 0;
    double blur_y = 0;
    double strength = 1;
    int quality = 1;
};

/// Helpers for loose pictures, and for layouts drawn at another reference width than the game's 768 units. Never
/// made: all its members are static.
class util {
public:
    util() = delete;

    /// Takes a picture off its parent; also drops the loader's copy of an address and frees the picture, as asked.
    static std::nullptr_t clear_bitmap(engine::display_object* in_bitmap, const std::string& in_dispose_img_url = {},
                                       bool in_dispose_bitmap_data = false);
    /// Puts a picture in place of another; a size of 0 keeps its own. Null without the clip or the picture.
    static engine::display_object* set_picture(engine::container* in_clip, engine::display_object* in_bitmap,
                                               engine::display_object* in_saved_bitmap, double in_width = 0,
                                               double in_height = 0);
    /// Clips an object to its box as it stands now, and puts the shape of that box beside it in its parent, unseen; the
    /// shape is returned. Null without the object or when it has a mask already; null too without a parent for the
    /// shape, the object masked all the same.
    static engine::display_object* set_mask(engine::display_object* in_clip);

    /// Turn an object's scale from the game's resolution to another. False without the object.
    static bool set_origin_scale(engine::display_object* in_obj, double in_convert_scale);
    /// The same to the resolution that suits this device.
    static bool set_origin_scale2(engine::display_object* in_obj);
    /// The same to the reference width of a device build, whatever the device can do.
    static bool set_origin_scale3(engine::display_object* in_obj);
    /// Turn a length from the game's resolution to another; then to the two resolutions above.
    static double convert_pos_using_ratio(double in_value, double in_ratio);
    static double convert_pos_using_ratio2(double in_value);
    static double convert_pos_using_ratio3(double in_value);
    /// The pixels per unit that suit this device: weak ones lay out at a smaller reference width.
    static double get_proper_resolution();
    /// Adds the object's place, and that of each of its ancestors, to the position. The answer carries nothing.
    static bool get_root_pos(const engine::display_object* in_obj, position& io_position);

    /// A dark halo, and a soft shadow that falls straight down.
    static constexpr drop_shadow make_drop_shadow() { return {.blur_x = 5, .blur_y = 5, .strength = 4}; }
    static constexpr drop_shadow make_drop_shadow2() { return {.distance = 3, .angle = 90, .blur_x = 4, .blur_y = 4}; }
};

} // namespace packbound::ui::util
