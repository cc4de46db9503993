/*
 * Plays a button's press as a spring stepped once per frame. Construction records the target's
 * rectangle and scale and then shrinks it. Every update pulls the scale back toward the recorded
 * one and re-centres the target, until a false return ends the run.
 */
#include "game/ui/tween/tween_button.h"

#include <cmath>

#include "game/logic/util/util.h"

namespace packbound {
namespace {

constexpr double PRESSED_SCALE = 0.8;

engine::rect box_in_parent(const engine::display_object* in_obj) {
    return {in_obj->x(), in_obj->y(), in_obj->width(), in_obj->height()};
}

} // namespace

tween_button::tween_button(engine::display_object* in_target)
    : target_(in_target), box_(box_in_parent(in_target)), rest_scale_{in_target->scale_x(), in_target->scale_y()} {
    // Comes after the initialisers, because the box and the rest scale must be read before the
    // press changes them.
    start();
}

void tween_button::start() {
    if (target_) target_->set_scale(PRESSED_SCALE);
    velocity_ = {0, 0};
}

bool tween_button::update(double) {
    if (!target_) return false;
    // From 0.8 toward a rest of 1, the first frame gives x a velocity of (0 + 0.2 * 0.2) * 0.91 =
    // 0.0364 and y half of that, so width recovers ahead of height.
    velocity_ = {(velocity_.x + SPRING_VX * (rest_scale_.x - target_->scale_x())) * FRICTION,
                 (velocity_.y + SPRING_VY * (rest_scale_.y - target_->scale_y())) * FRICTION};
    engine::point scale{target_->scale_x() + velocity_.x, target_->scale_y() + velocity_.y};
    const bool is_at_rest =
        std::abs(scale.x - rest_scale_.x) < STOP_VALUE && std::abs(scale.y - rest_scale_.y) < STOP_VALUE;
    if (is_at_rest) scale = rest_scale_;
    target_->set_scale(scale.x, scale.y);
    game_util::set_center(target_, box_.x, box_.y, box_.width, box_.height, rest_scale_.x, rest_scale_.y);
    // At rest it lets go of the target and of all it recorded.
    if (is_at_rest) {
        target_.reset();
        box_ = {-1, -1, -1, -1};
        rest_scale_ = {-1, -1};
        velocity_ = {0, 0};
    }
    return !is_at_rest;
}

} // namespace packbound
