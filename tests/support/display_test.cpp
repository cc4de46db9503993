/*
 * Gives display tests their boxes, taps and window; a tap presses and releases at one point, with
 * no loop turn between.
 */
#include "tests/support/display_test.h"

#include <stdexcept>

engine::quad* display_test::add_box(engine::container* in_parent, const engine::rect& in_area, std::uint32_t in_color) {
    auto* box = in_parent->add_child(engine::make<engine::quad>(in_area.width, in_area.height, in_color));
    box->set_position(in_area.x, in_area.y);
    return box;
}

void display_test::tap(engine::point in_position) {
    screen->press(in_position);
    screen->release(in_position);
}

engine::window& display_test::view() {
    std::string error;
    if (!window_) window_ = engine::window::open({.width = SIDE, .height = SIDE, .offscreen = true}, error);
    // Throws because the function returns a reference and has no window to refer to.
    if (!window_) throw std::runtime_error(error);
    return *window_;
}
