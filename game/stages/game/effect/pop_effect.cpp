/*
 * Lets one atlas picture bounce in, rest and fade, after which it disposes itself. The steps form
 * a chain: the end of the scale tween starts a timeout, and the timeout starts the fade that ends
 * in dispose.
 */
#include "game/stages/game/effect/pop_effect.h"

#include "engine/runtime/timer.h"
#include "engine/tween/tween.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/image_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double POP_SECONDS = 0.5;
constexpr double POP_HOLD_SECONDS = 0.2;
constexpr double POP_FADE_SECONDS = 0.1;

} // namespace

bool pop_effect::make(std::string_view in_texture_name, double in_x, double in_y, double in_delay) {
    engine::image* const picture = ui_util::init_img(
        this, image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME), in_texture_name);
    if (!picture) return false;
    const double width = picture->width();
    const double height = picture->height();
    picture->set_position(in_x, in_y);
    picture->set_scale(0);
    // Grows out of the middle of its full-size box.
    const auto keep_centred = [picture, in_x, in_y, width, height] {
        // The offset is half of the size still missing: at scale 0.5 a picture 100 wide sits 25 to
        // the right of in_x, and at scale 1 it sits exactly at in_x.
        picture->set_position(in_x + (1 - picture->scale_x()) / 2 * width,
                              in_y + (1 - picture->scale_y()) / 2 * height);
    };
    const auto fade = [picture] {
        engine::tween_to(picture, POP_FADE_SECONDS)
            .alpha(0)
            .ease(engine::easing::linear)
            .on_complete({picture, &engine::object::dispose});
    };
    engine::tween_to(picture, POP_SECONDS)
        .delay(in_delay)
        .scale(1)
        .ease(engine::easing::bounce_out)
        .on_update({picture, keep_centred})
        .on_complete({picture, [picture, fade] {
                          // The timeout counts in milliseconds and the tweens in seconds, so 0.2
                          // becomes 200.
                          engine::set_timeout({picture, fade}, POP_HOLD_SECONDS * 1000);
                      }});
    return true;
}

} // namespace packbound::stages
