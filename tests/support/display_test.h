#pragma once

#include "engine/vexel/image.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/window/window.h"
#include "tests/support/engine_test.h"

#include <memory>

// A small black stage, and a window in memory that opens only when a test draws.
class display_test : public engine_test {
protected:
    static constexpr int SIDE = 240;

    display_test() : screen(engine::make<engine::stage>(SIDE, SIDE)) {}

    // Adds a rectangle of one colour.
    static engine::quad* add_box(engine::container* in_parent, const engine::rect& in_area,
                                 std::uint32_t in_color = 0xFFFFFF);
    void tap(engine::point in_position);
    engine::window& view();
    engine::screenshot shoot() { return view().capture(*screen); }

    engine::ref<engine::stage> screen;

private:
    std::unique_ptr<engine::window> window_;
};
