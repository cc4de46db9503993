#pragma once

#include "engine/runtime/singleton.h"

namespace engine::device {

// The full-screen modes of a phone. On the desktop the window is the whole screen, so every mode has the same size.
class screen : public singleton<screen> {
public:
    enum class display_state { normal, full_screen, full_screen_interactive };

    display_state state = display_state::normal;
    // What the device can do.
    bool has_full_screen_modes = true;
    bool has_immersive_mode = true;

    // Hide the system's bars, for good or until a touch; false when the device cannot.
    bool enter_immersive_mode() const { return has_immersive_mode; }
    bool enter_lean_mode() const { return has_full_screen_modes; }

    // In pixels.
    double full_screen_width() const;
    double full_screen_height() const;
    double immersive_width() const { return full_screen_width(); }
    double immersive_height() const { return full_screen_height(); }
};

} // namespace engine::device
