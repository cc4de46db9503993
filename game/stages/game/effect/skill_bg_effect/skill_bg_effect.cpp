/*
 * Keeps the ground effects of skills in two parts: a list of skeletons that each play once, and
 * one reusable colour flash. A skeleton's end reaches the layer through remove_item, which
 * disposes the effect and drops it from item_vec_. The effect holds its layer only weakly, while
 * the layer holds strong references to its effects. Disposing the layer takes both parts down.
 */
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

skill_bg_effect_data::skill_bg_effect_data(std::string in_filename, std::string in_armature_name,
                                           skill_bg_effect* in_owner)
    : owner_(in_owner) {
    deco_ = deco_util::init_deco(this, std::move(in_filename), std::move(in_armature_name), 0, 0, false, 1, 1, "", "",
                                 {this, &skill_bg_effect_data::on_loaded});
}

void skill_bg_effect_data::on_loaded(decoration* in_deco) {
    // The load is needed only once; from here on the end of the animation is what counts.
    in_deco->remove_event_listener(decoration::EVENT_LOADED, this);
    in_deco->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, &skill_bg_effect_data::on_ani_complete);
}

void skill_bg_effect_data::on_ani_complete(decoration*, const std::string&) {
    // The layer disposes the effect itself when it finds it in its list. Only if the layer is
    // gone, or no longer holds this effect, does the effect have to dispose itself.
    if (skill_bg_effect* const owner = owner_.get(); owner && owner->remove_item(this)) return;
    dispose();
}

void skill_bg_effect_data::on_dispose() {
    deco_ = deco_util::clear_deco(deco_);
    remove_from_parent();
    owner_.reset();
    sprite::on_dispose();
}

void img_alpha_ani::init() {
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white, false);
    // Without the white picture img_ stays null, and show then reports false.
    if (!white) return;
    img_ = add_child(engine::make<engine::image>(white).get());
    // Stretches the picture to the full width and 1.2 times the height: a 10 by 10 picture on a
    // field of 600 by 1000 gets scales of 60 and 120.
    img_->set_scale(enums::WIDTH() / white->width(), enums::HEIGHT() * 1.2 / white->height());
    img_->set_color(0xFFFFFF);
}

bool img_alpha_ani::show(std::uint32_t in_color, double in_appear_duration, double in_idle_duration,
                         double in_disappear_duration) {
    if (!img_) return false;
    // A running flash must stop first, or its fade out would work against the new fade in and hide
    // the sprite early.
    engine::kill_tweens_of(this);
    set_visible(true);
    set_alpha(0);
    img_->set_color(in_color);
    // The fade out starts only after the fade in has ended, so its times are kept in members until
    // then.
    idle_duration_ = in_idle_duration;
    disappear_duration_ = in_disappear_duration;
    const auto disappear = [this] {
        // With times of 0.1, 0.2 and 0.3 the flash is opaque at 0.1, starts to fade at 0.3 and is
        // hidden at 0.6.
        engine::tween_to(this, disappear_duration_).delay(idle_duration_).alpha(0).on_complete({this, [this] {
                                                                                                    set_visible(false);
                                                                                                }});
    };
    engine::tween_to(this, in_appear_duration).alpha(1).on_complete({this, disappear});
    return true;
}

bool img_alpha_ani::hide() {
    // Killing the tweens also drops their completion steps, so a fade in that was under way can't
    // start its fade out later.
    engine::kill_tweens_of(this);
    set_visible(false);
    return true;
}

void img_alpha_ani::on_dispose() {
    engine::kill_tweens_of(this);
    // The white picture was made for the flash alone, so it goes with the image.
    img_ = ui_util::clear_img(img_.get());
    sprite::on_dispose();
}

void skill_bg_effect::init() {
    set_touchable(false);
    img_alpha_ani_ = add_child(engine::make<img_alpha_ani>().get());
    img_alpha_ani_->set_visible(false);
}

bool skill_bg_effect::make(const std::string& in_filename, const std::string& in_armature_name,
                           const position& in_position) {
    engine::ref<skill_bg_effect_data> item = engine::make<skill_bg_effect_data>(in_filename, in_armature_name, this);
    item->set_position(in_position.x(), in_position.y());
    add_child(item.get());
    item_vec_.push_back(std::move(item));
    return true;
}

bool skill_bg_effect::alpha_ani(std::uint32_t in_color, double in_appear_duration, double in_idle_duration,
                                double in_disappear_duration) {
    return img_alpha_ani_ &&
           img_alpha_ani_->show(in_color, in_appear_duration, in_idle_duration, in_disappear_duration);
}

bool skill_bg_effect::remove_item(skill_bg_effect_data* in_item) {
    const auto found = std::ranges::find_if(
        item_vec_, [in_item](const engine::ref<skill_bg_effect_data>& in_kept) { return in_kept.get() == in_item; });
    if (!in_item || found == item_vec_.end()) return false;
    // This extra reference keeps the effect alive through dispose and past the erase, which gives
    // up the list's own reference.
    const engine::ref<skill_bg_effect_data> kept = *found;
    // Its listeners go before its skeleton and its place on the layer.
    kept->remove_event_listeners();
    kept->dispose();
    item_vec_.erase(found);
    return true;
}

void skill_bg_effect::on_dispose() {
    // The list is emptied before the first dispose, so a remove_item call arriving during the loop
    // would find nothing and could not disturb the iteration.
    for (const engine::ref<skill_bg_effect_data>& item : std::exchange(item_vec_, {})) {
        item->remove_event_listeners();
        item->dispose();
    }
    img_alpha_ani_.dispose_and_reset();
    sprite::on_dispose();
}

} // namespace packbound::stages
