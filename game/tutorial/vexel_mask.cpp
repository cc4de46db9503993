/*
 * Covers the screen with rectangles that are built anew for each change, whole or around a hole,
 * and reports touches that begin on them. cover and cut_hole both start with reset, so they
 * replace each other's result.
 */
#include "game/tutorial/vexel_mask.h"

#include "engine/tween/tween.h"
#include "game/logic/enums.h"
#include "game/ui/theme.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>

namespace packbound::tutorial {
namespace {

constexpr double CLEAR_ALPHA = 0.01;
constexpr double DARK_ALPHA = 0.6;
constexpr double DARKEN_SEC = 1;

} // namespace

void vexel_mask::init() {
    add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        if (ui_util::is_touch_began(in_touch, this)) dispatch_event(EVENT_TOUCH);
    });
    // The listener sits on the mask itself, so it outlives the rectangles that reset removes.
    cover();
}

void vexel_mask::cover() {
    reset();
    ui_util::init_rect(this, {0, 0, enums::WIDTH, enums::HEIGHT()}, theme::BLACK, CLEAR_ALPHA, true);
}

void vexel_mask::cut_hole(const engine::rect& in_hole) {
    reset();
    const engine::rect hole{std::trunc(in_hole.x), std::trunc(in_hole.y), std::trunc(in_hole.width),
                            std::trunc(in_hole.height)};
    // In order top, left, right and bottom. Left and right take only the hole's height, so the
    // corners are not darkened twice.
    const engine::rect sides[] = {{0, 0, enums::WIDTH, hole.y},
                                  {0, hole.y, hole.x, hole.height},
                                  {hole.right(), hole.y, enums::WIDTH - hole.right(), hole.height},
                                  {0, hole.bottom(), enums::WIDTH, enums::HEIGHT() - hole.bottom()}};
    const auto darken = [](engine::display_object* in_cover) {
        in_cover->set_dimming(true);
        in_cover->set_alpha(CLEAR_ALPHA);
        engine::tween_to(in_cover, DARKEN_SEC).alpha(DARK_ALPHA);
    };
    for (const engine::rect& side : sides) {
        // A hole at a screen edge leaves a side without area, which gets no rectangle: with x 0
        // the left one would be 0 wide.
        if (!side.is_empty()) darken(ui_util::init_rect(this, side, theme::BLACK, CLEAR_ALPHA, true));
    }
}

} // namespace packbound::tutorial
