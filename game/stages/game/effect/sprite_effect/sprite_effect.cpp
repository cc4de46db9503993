/*
 * Plays frame animations on a layer that owns them until their clip stops. The layer's make asks
 * the factory for an effect, shows it and keeps a reference in item_vec_. The effect checks its
 * clip on each frame and, once it has stopped, asks the layer through remove_item to clear and
 * release it.
 */
#include "game/stages/game/effect/sprite_effect/sprite_effect.h"

#include "engine/vexel/movie_clip.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/save_data.h"
#include "game/stages/game/effect/effect_enum.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr double PUFF_RADIUS = 65;
constexpr int PUFF_FPS = 16;

} // namespace

sprite_effect_data::sprite_effect_data(const std::vector<engine::texture*>& in_frames, sprite_effect* in_owner)
    : owner_(in_owner) {
    set_touchable(false);
    // The starting rate follows the game speed, but a later set_fps replaces it.
    engine::ref<engine::movie_clip> clip = engine::make<engine::movie_clip>(
        in_frames, enums::FPS_NORMAL * logic::game::save_data::getInstance().game_speed());
    clip->set_loop(false);
    mc_ = add_child(clip.get());
}

void sprite_effect_data::init() {
    // The clip stops once its last frame has had its time; the frame after that takes the puff away.
    add_event_listener(engine::ENTER_FRAME, this, [this] {
        // A missing clip counts as finished too, so an effect without one doesn't linger on the
        // layer.
        if (!mc_ || !mc_->is_playing()) complete();
    });
    did_add_event_ = true;
}

bool sprite_effect_data::set_fps(int in_fps) {
    if (!mc_) return false;
    mc_->set_fps(in_fps);
    return true;
}

bool sprite_effect_data::complete() {
    sprite_effect* const owner = owner_;
    // After a successful remove_item the list's reference is gone, and it may have been the last
    // one, so no member is touched afterwards.
    if (!owner || !owner->remove_item(this)) clear();
    return true;
}

void sprite_effect_data::clear() {
    // The flag is lowered as it is read, so a second clear doesn't remove the listener again.
    if (std::exchange(did_add_event_, false)) remove_event_listener(engine::ENTER_FRAME, this);
    mc_.dispose_and_reset();
    remove_from_parent();
    owner_.reset();
}

engine::ref<sprite_effect_data> sprite_effect_factory::make(unsigned in_type, position in_target,
                                                            sprite_effect* in_owner) const {
    if (!in_owner || in_type != obj::effect_enum::TYPE_DEAD) return {};
    const engine::texture_atlas* const atlas =
        image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    const std::vector<engine::texture*> frames = atlas ? atlas->get_textures("dead") : std::vector<engine::texture*>();
    if (frames.empty()) return {};
    engine::ref<sprite_effect_data> made = engine::make<sprite_effect_data>(frames, in_owner);
    made->set_position(in_target.x() - PUFF_RADIUS, in_target.y() - PUFF_RADIUS);
    // Overrides the speed-dependent rate from the constructor: the puff runs at 16 frames a second
    // at every game speed.
    made->set_fps(PUFF_FPS);
    made->set_scale(1);
    return made;
}

bool sprite_effect::make(unsigned in_type, position in_target) {
    if (!factory_) return false;
    engine::ref<sprite_effect_data> made = factory_->make(in_type, in_target, this);
    if (!made) return false;
    add_child(made);
    // The list's reference is what remove_item looks for; an effect missing from it would clear
    // itself instead.
    item_vec_.push_back(made);
    return true;
}

bool sprite_effect::remove_item(sprite_effect_data* in_effect) {
    const auto found = std::find_if(item_vec_.begin(), item_vec_.end(),
                                    [in_effect](const auto& in_item) { return in_item.get() == in_effect; });
    if (!in_effect || found == item_vec_.end()) return false;
    (*found)->clear();
    // The erase comes after clear, because giving up this reference may destroy the effect.
    item_vec_.erase(found);
    return true;
}

void sprite_effect::on_dispose() {
    factory_.reset();
    // Walks a copy with references of its own, so neither the loop nor the effects depend on
    // item_vec_ staying unchanged while they are cleared.
    for (const auto& item : std::vector(item_vec_)) item->clear();
    item_vec_.clear();
    sprite::on_dispose();
}

} // namespace packbound::stages
