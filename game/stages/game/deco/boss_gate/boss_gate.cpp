/*
 * Splits a gate into a light, handled by the outer object, and a nested door that owns the slab
 * and both eye pictures. The gate's reset places the whole, hands the closed pose to the door's
 * own reset, then puts the light out. Opening and closing are tweens on the door object itself, so
 * slab and eyes move as one.
 */
#include "game/stages/game/deco/boss_gate/boss_gate.h"

#include "engine/tween/tween.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr engine::point LIGHT{100, 0};
constexpr engine::point DOOR{174, 0};
constexpr engine::point EYE_RED{156, 67};
constexpr engine::point EYE_BLUE{152, 71};
constexpr double LIGHT_FADE_SECONDS = 0.3;

} // namespace

boss_gate::boss_gate(const engine::texture_atlas* in_atlas) {
    img_light_ = ui_util::init_img(this, in_atlas, "light", LIGHT.x, LIGHT.y);
    door_ = add_child(engine::make<class door>(in_atlas));
    door_->set_position(DOOR.x, DOOR.y);
}

class boss_gate::door* boss_gate::door() const {
    return door_;
}

void boss_gate::reset(double in_pos_y) {
    set_y(in_pos_y);
    door_->reset();
    set_visible_light(false);
}

bool boss_gate::set_visible_light(bool in_is_visible) {
    // Returning here also keeps a fade in progress from starting over when the light is asked for
    // twice.
    if (!img_light_ || img_light_->visible() == in_is_visible) return false;
    engine::kill_tweens_of(img_light_);
    img_light_->set_visible(in_is_visible);
    // Hiding takes effect at once and leaves the alpha alone; showing sets it to 0 before the
    // fade.
    if (!in_is_visible) return true;
    img_light_->set_alpha(0);
    engine::tween_to(img_light_, LIGHT_FADE_SECONDS).alpha(1);
    return true;
}

// A fade still running on the light ends by itself once the light is gone.
void boss_gate::on_dispose() {
    img_light_.dispose_and_reset();
    door_.dispose_and_reset();
    sprite::on_dispose();
}

boss_gate::door::door(const engine::texture_atlas* in_atlas) {
    img_door_ = ui_util::init_img(this, in_atlas, "door");
    img_eye_red_ = ui_util::init_img(this, in_atlas, "door_eye_red", EYE_RED.x, EYE_RED.y);
    img_eye_blue_ = ui_util::init_img(this, in_atlas, "door_eye_blue", EYE_BLUE.x, EYE_BLUE.y);
}

void boss_gate::door::reset() {
    // Stopped first, or a running slide would pull the door away from its closed place again.
    engine::kill_tweens_of(this);
    set_y(POS_Y);
    set_eye_red();
}

bool boss_gate::door::set_eye_red() {
    if (img_eye_blue_) engine::kill_tweens_of(img_eye_blue_);
    if (img_eye_red_) img_eye_red_->set_visible(true);
    if (img_eye_blue_) img_eye_blue_->set_visible(false);
    return true;
}

bool boss_gate::door::set_eye_blue() {
    if (img_eye_red_) img_eye_red_->set_visible(false);
    if (img_eye_blue_) {
        img_eye_blue_->set_visible(true);
        img_eye_blue_->set_alpha(1);
    }
    return true;
}

bool boss_gate::door::open() {
    engine::kill_tweens_of(this);
    // The target is a fixed place, not a distance: a door 400 high goes to -400 from wherever it
    // stands, and takes the full duration even when already half open.
    engine::tween_to(this, MOVE_DURATION).y(-height());
    return true;
}

bool boss_gate::door::close() {
    engine::kill_tweens_of(this);
    engine::tween_to(this, MOVE_DURATION).y(POS_Y);
    return true;
}

void boss_gate::door::on_dispose() {
    // The slide targets this object, so it ends before the pictures are freed.
    engine::kill_tweens_of(this);
    img_door_.dispose_and_reset();
    img_eye_red_.dispose_and_reset();
    img_eye_blue_.dispose_and_reset();
    sprite::on_dispose();
}

} // namespace packbound::stages
