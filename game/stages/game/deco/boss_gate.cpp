/*
 * Builds a gate from a light and a door slab that carries two eye pictures, and animates it. The
 * eyes are children of the door, so they travel with it when it slides. Eye colour goes through
 * set_eyes and movement through slide_to, while reset puts height, door, eyes and light back to
 * the starting state.
 */
#include "game/stages/game/deco/boss_gate.h"

#include "engine/tween/tween.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {
namespace {

constexpr engine::point LIGHT{100, 0};
constexpr engine::point DOOR{174, 0};
constexpr engine::point EYE_RED{156, 67};
constexpr engine::point EYE_BLUE{152, 71};
constexpr double LIGHT_FADE_SECONDS = 0.3;
constexpr double MOVE_DURATION = 1.5;

} // namespace

boss_gate::boss_gate(const engine::texture_atlas* in_atlas) {
    const auto add = [in_atlas](engine::container* in_parent, const char* in_frame, engine::point in_place) {
        engine::sprite* const piece = ui_util::init_sprite(in_parent, in_place.x, in_place.y);
        ui_util::init_img(piece, in_atlas, in_frame);
        return piece;
    };
    light_ = add(this, "light", LIGHT);
    door_ = add(this, "door", DOOR);
    eye_red_ = add(door_, "door_eye_red", EYE_RED);
    eye_blue_ = add(door_, "door_eye_blue", EYE_BLUE);
}

void boss_gate::reset(double in_pos_y) {
    set_y(in_pos_y);
    // A slide still running would go on moving the door after it is put back at 0.
    engine::kill_tweens_of(door_);
    door_->set_y(0);
    set_eye_red();
    set_visible_light(false);
}

bool boss_gate::set_visible_light(bool in_is_visible) {
    if (!light_ || light_->visible() == in_is_visible) return false;
    engine::kill_tweens_of(light_);
    light_->set_visible(in_is_visible);
    // The fade runs towards 1 from whatever alpha is set here, so it has to start from 0.
    light_->set_alpha(0);
    if (in_is_visible) engine::tween_to(light_, LIGHT_FADE_SECONDS).alpha(1);
    return true;
}

bool boss_gate::set_eyes(bool in_is_blue) {
    engine::kill_tweens_of(eye_blue_);
    eye_red_->set_visible(!in_is_blue);
    eye_blue_->set_visible(in_is_blue);
    if (in_is_blue) eye_blue_->set_alpha(1);
    return true;
}

bool boss_gate::slide_to(double in_y) {
    engine::kill_tweens_of(door_);
    engine::tween_to(door_, MOVE_DURATION).y(in_y);
    return true;
}

} // namespace packbound::stages
