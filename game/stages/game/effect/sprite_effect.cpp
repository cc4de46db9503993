/*
 * Makes two short effects that clean up after themselves: a puff of frames and a picture that
 * bounces in and fades. Neither is kept in a list; each disposes itself, the puff when its clip
 * completes and the picture when its fade ends.
 */
#include "game/stages/game/effect/sprite_effect.h"

#include "engine/tween/tween.h"
#include "engine/vexel/movie_clip.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/image_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double PUFF_RADIUS = 65;
constexpr double PUFF_FPS = 16;
constexpr double POP_SECONDS = 0.5;
constexpr double POP_HOLD_SECONDS = 0.2;
constexpr double POP_FADE_SECONDS = 0.1;

} // namespace

bool make_dead_effect(engine::container* in_layer, position in_target) {
    const engine::texture_atlas* const atlas =
        image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    const std::vector<engine::texture*> frames = atlas ? atlas->get_textures("dead") : std::vector<engine::texture*>();
    if (frames.empty()) return false;
    engine::movie_clip* const puff = in_layer->add_child(engine::make<engine::movie_clip>(frames, PUFF_FPS).get());
    // Moves the clip up and left by its radius so that the target is its middle: a target of (100,
    // 200) gives (35, 135).
    puff->set_position(in_target.x - PUFF_RADIUS, in_target.y - PUFF_RADIUS);
    puff->set_loop(false);
    puff->add_event_listener(engine::movie_clip::COMPLETE, puff, &engine::object::dispose);
    return true;
}

bool pop_effect::make(std::string_view in_texture_name, position in_place, double in_delay) {
    engine::image* const picture = ui_util::init_img(
        this, image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME), in_texture_name);
    if (!picture) return false;
    picture->center_pivot();
    // Adding the pivot keeps in_place as the top left corner of the full-size picture. One of 80
    // by 40 placed at (100, 100) is positioned at (140, 120) and grows out of that point.
    picture->set_position(in_place.x + picture->pivot().x, in_place.y + picture->pivot().y);
    picture->set_scale(0);
    engine::tween_to(picture, POP_SECONDS).delay(in_delay).scale(1).ease(engine::easing::bounce_out);
    // Both tweens are started now, so this delay has to span the pop and the hold: with in_delay 1
    // the fade starts at 1.7 and ends at 1.8.
    engine::tween_to(picture, POP_FADE_SECONDS)
        .delay(in_delay + POP_SECONDS + POP_HOLD_SECONDS)
        .alpha(0)
        .ease(engine::easing::linear)
        .on_complete({picture, &engine::object::dispose});
    return true;
}

} // namespace packbound::stages
