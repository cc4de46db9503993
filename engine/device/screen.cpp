/*
 * Takes the full-screen size from the host's profile at each call, so nothing is cached.
 */
#include "engine/device/screen.h"

#include "engine/runtime/host.h"

namespace engine::device {

double screen::full_screen_width() const { return host::getInstance().profile.screen_width; }

double screen::full_screen_height() const { return host::getInstance().profile.screen_height; }

} // namespace engine::device
