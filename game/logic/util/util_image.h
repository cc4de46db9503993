#pragma once

#include "engine/vexel/color_filter.h"
#include "engine/vexel/display_object.h"

namespace packbound::logic::util {

/// Grey filters: red, green and blue each become 0.2225 R + 0.7169 G + 0.0606 B; alpha stays. Static functions of a
/// class that is never made.
class util_image {
public:
    util_image() = delete;

    /// A filter of its own for every caller.
    static engine::color_filter make_gray_filter_vexel() { return engine::GRAY_FILTER; }

    /// Replaces the object's filter by the grey one; false without an object.
    static bool set_gray_filter(engine::display_object* in_obj) {
        if (!in_obj) return false;
        in_obj->set_filter(make_gray_filter_vexel());
        return true;
    }
};

} // namespace packbound::logic::util
