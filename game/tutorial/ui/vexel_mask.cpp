/*
 * Covers the screen with black rectangles around an optional hole and reports touches that begin
 * on them. The four images are made once, when the mask first joins its layer; set_info and reset
 * then only move, fade, show or hide them, so both need that joining to have happened.
 */
#include "game/tutorial/ui/vexel_mask.h"

#include "engine/tween/tween.h"
#include "engine/vexel/image.h"
#include "engine/vexel/texture.h"
#include "game/logic/enums.h"
#include "game/ui/theme.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>

namespace packbound::tutorial {
namespace {

constexpr double CLEAR_ALPHA = 0.01;

/// Stretches one cover over a rectangle and shows it.
void place(engine::image* in_cover, double in_x, double in_y, double in_width, double in_height) {
    in_cover->set_position(in_x, in_y);
    const engine::texture* const face = in_cover->get_texture();
    // The scale comes from the texture's own size, not the cover's present one, so repeated calls
    // do not add up: a texture 10 wide gets scale 65 for a width of 650.
    in_cover->set_scale(in_width / face->width(), in_height / face->height());
    in_cover->set_visible(true);
}

} // namespace

// The covers are made, and touches heard, once the mask stands on its layer.
void vexel_mask::init() {
    kit::on_first_joining(
        this,
        {this, [this] {
             for (engine::image*& cover : covers_)
                 cover = kit::init_rect(this, {0, 0, enums::WIDTH(), enums::HEIGHT()}, theme::BLACK, CLEAR_ALPHA, true);
             add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
                 if (ui_util::is_touch_began(in_touch, this)) dispatch_event(EVENT_TOUCH);
             });
         }});
}

void vexel_mask::set_info(double in_x, double in_y, double in_width, double in_height, double in_to_alpha,
                          double in_from_alpha, double in_duration) {
    const double x = std::trunc(in_x), y = std::trunc(in_y);
    const double width = std::trunc(in_width), height = std::trunc(in_height);
    // Tested after truncation, so a rectangle with all four values below 1 also counts as no hole.
    // One at 0, 0 with a real size is still a hole.
    if (x == 0 && y == 0 && width == 0 && height == 0) {
        for (engine::image* const cover : covers_) {
            cover->set_visible(false);
            cover->set_dimming(false);
        }
        place(covers_[TOP], 0, 0, enums::WIDTH(), enums::HEIGHT());
        covers_[TOP]->set_alpha(in_to_alpha);
        return;
    }
    // A hole of 59, 70, 650, 115 has right 709 and bottom 185. Top and bottom span the whole
    // width, left and right only the hole's height, so no two covers overlap and darken a place
    // twice.
    const double right = x + width, bottom = y + height;
    place(covers_[TOP], 0, 0, enums::WIDTH(), y);
    place(covers_[LEFT], 0, y, x, height);
    place(covers_[RIGHT], right, y, enums::WIDTH() - right, height);
    place(covers_[BOTTOM], 0, bottom, enums::WIDTH(), enums::HEIGHT() - bottom);
    for (engine::image* const cover : covers_) {
        // It darkens what it covers, so nothing but the hole stays in play.
        cover->set_dimming(true);
        // A fade still running from an earlier step would overwrite the alpha set below.
        engine::kill_tweens_of(cover);
        // Any negative start, not just -1, sets the final alpha at once.
        if (in_from_alpha < 0) {
            cover->set_alpha(in_to_alpha);
        } else {
            cover->set_alpha(in_from_alpha);
            engine::tween_to(cover, in_duration).alpha(in_to_alpha);
        }
    }
}

void vexel_mask::reset() {
    for (engine::image* const cover : covers_) {
        cover->set_visible(false);
        engine::kill_tweens_of(cover);
        cover->set_dimming(false);
    }
}

} // namespace packbound::tutorial
