/*
 * Plays skill skeletons once on this layer and runs the colour flash on a single cover image that
 * init makes and each flash reuses. A flash is a chain: fade in, a delayed fade out begun when the
 * first tween completes, then the cover is hidden.
 */
#include "game/stages/game/effect/skill_bg_effect.h"

#include "engine/tween/tween.h"
#include "game/common_lib/image/image_manager.h"
#include "game/stages/game/effect/kinemo_effect.h"
#include "game/stages/game/scene/scene.h"

namespace packbound::stages {

void skill_bg_effect::init() {
    set_touchable(false);
    img_alpha_ani_ = add_child(make_field_cover().get());
    img_alpha_ani_->set_visible(false);
}

void skill_bg_effect::make(const skill_bg_effect_request& in_request) {
    play_skeleton_once(this, in_request.filename, in_request.position);
}

void skill_bg_effect::alpha_ani(const skill_bg_flash_request& in_request) {
    // Without this, the tweens of an earlier flash would go on changing the alpha and could hide
    // the cover in the middle of the new one.
    engine::kill_tweens_of(img_alpha_ani_);
    img_alpha_ani_->set_visible(true);
    img_alpha_ani_->set_alpha(0);
    // A shaded picture takes the glare off a pure colour. It may load after this layer is built.
    if (engine::texture* const shaded = ingame_texture("skill_flash")) {
        // The size is read before the texture changes and set again afterwards, so the cover keeps
        // its area whatever size the shaded picture has.
        const engine::rect cover = img_alpha_ani_->bounds();
        img_alpha_ani_->set_texture(shaded);
        img_alpha_ani_->set_width(cover.width);
        img_alpha_ani_->set_height(cover.height);
    }
    img_alpha_ani_->set_color(in_request.color);
    const auto disappear = [this, in_request] {
        engine::tween_to(img_alpha_ani_, in_request.disappear_duration)
            .delay(in_request.idle_duration)
            .alpha(0)
            .on_complete({this, [this] { img_alpha_ani_->set_visible(false); }});
    };
    engine::tween_to(img_alpha_ani_, in_request.appear_duration).alpha(1).on_complete({this, disappear});
}

} // namespace packbound::stages
