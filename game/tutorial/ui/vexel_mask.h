#pragma once

#include "engine/vexel/container.h"

#include <array>

namespace engine {
class image;
}

namespace packbound::drive {
struct tutorial_lookup;
}

namespace packbound::tutorial {

/// Keeps touches from the screens beneath it, everywhere or around one hole: four covers, left, top, right and
/// bottom. It starts covering everything.
class vexel_mask : public engine::sprite {
    friend struct drive::tutorial_lookup;

    enum side { LEFT, TOP, RIGHT, BOTTOM, SIDE_COUNT };

    std::array<engine::image*, SIDE_COUNT> covers_{};

public:
    /// A touch began on a covered place.
    static constexpr engine::event<> EVENT_TOUCH{"event_touch"};

    /// Leaves a hole, in whole units, and brings the covers round it to `in_to_alpha`, over `in_duration` seconds from
    /// `in_from_alpha` unless that is -1. No hole at all: the top cover alone covers the whole screen.
    void set_info(double in_x = 0, double in_y = 0, double in_width = 0, double in_height = 0,
                  double in_to_alpha = 0.01, double in_from_alpha = -1, double in_duration = 1);
    /// Covers nothing.
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void init() override;
};

} // namespace packbound::tutorial
