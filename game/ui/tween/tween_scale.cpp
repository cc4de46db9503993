/*
 * Scales display objects about their centre, in two independent ways. The first class owns one
 * tween and its run state: a start records the target's rectangle, each update re-centres the
 * target in it, and completion goes through stop before the callback. The second class keeps no
 * state: its pops create a tween on the object itself, after ending those already there, and carry
 * what they need in the captured callbacks.
 */
#include "game/ui/tween/tween_scale.h"

#include "game/logic/util/util.h"

namespace packbound {
namespace {

/// An object's position and size in its parent, which the pops keep it centred on.
engine::rect box_in_parent(const engine::display_object* in_obj) {
    return {in_obj->x(), in_obj->y(), in_obj->width(), in_obj->height()};
}

/// Ends the object's other tweens and starts the pop: its duration, delay, ease and end scale, then the step
/// followed on every update, if any, and the completion call.
engine::tween_builder<engine::display_object> start_pop(engine::display_object* in_obj, double in_duration,
                                                        double in_delay, double in_end_scale,
                                                        const tween_scale_brief::pop_callback& in_callback,
                                                        engine::easing in_ease, engine::callback<> in_on_update = {}) {
    // Must come before the new tween is made, or it would end that one as well.
    tween_scale_brief::kill_tween(in_obj);
    auto pop = engine::tween_to(in_obj, in_duration).delay(in_delay).ease(in_ease).scale(in_end_scale);
    // A travelling pop passes no step, since re-centring on every update would fight its movement.
    if (in_on_update) pop.on_update(std::move(in_on_update));
    return pop.on_complete({in_obj, [in_obj, in_callback] { in_callback(in_obj); }});
}

} // namespace

bool tween_scale::start(engine::display_object* in_target, double in_start_scale_x, double in_start_scale_y,
                        double in_end_scale_x, double in_end_scale_y, double in_duration, double in_delay,
                        engine::easing in_transition, engine::callback<> in_callback) {
    if (!in_target) return false;
    if (!tween_) tween_ = engine::make<engine::tween>(in_target, in_duration);
    // Replaces the callback of a run still in progress, so that one is not called.
    callback_ = std::move(in_callback);
    // Measured before the start scale is applied; otherwise the updates would centre on the
    // already scaled rectangle.
    const engine::rect box = box_in_parent(in_target);
    origin_x_ = box.x;
    origin_y_ = box.y;
    origin_width_ = box.width;
    origin_height_ = box.height;

    // Centred from the first step on; until then it stands where it stood, at the start scale.
    in_target->set_scale(in_start_scale_x, in_start_scale_y);
    tween_->arm(in_target, in_duration)
        .ease(in_transition)
        .delay(in_delay)
        .scale_x(in_end_scale_x)
        .scale_y(in_end_scale_y)
        .on_update({this,
                    [this] {
                        // The target is asked of the tween at each step, as this object keeps no
                        // pointer of its own; when there is none, the step is skipped.
                        if (auto* const target = dynamic_cast<engine::display_object*>(tween_->target()))
                            game_util::set_center(target, origin_x_, origin_y_, origin_width_, origin_height_, 1, 1);
                    }})
        .on_complete({this, [this] {
                          // Stopping comes first so that the callback may start the next run: in
                          // the reverse order, this stop would kill it. It also sets the scale to
                          // 1, so a fold to 0 x 1 is back at 1 x 1 when the callback runs.
                          stop();
                          callback_.take()();
                      }});
    tween_->play();
    is_playing_ = true;
    return true;
}

bool tween_scale::stop() {
    if (!tween_) return false;
    is_playing_ = false;
    tween_->kill();
    // The object of the current run, which the tween itself holds.
    if (auto* const target = dynamic_cast<engine::display_object*>(tween_->target())) target->set_scale(1);
    return true;
}

void tween_scale::on_dispose() {
    tween_.dispose_and_reset();
    object::on_dispose();
}

bool tween_scale_brief::play_tween(engine::display_object* in_obj, double in_duration, double in_delay,
                                   double in_start_scale, double in_end_scale, bool in_need_init_obj, double in_init_x,
                                   double in_init_y, pop_callback in_complete_callback, engine::easing in_ease) {
    if (!in_obj) return false;
    in_obj->set_visible(true);
    // Done before the rectangle is measured, so the pop is centred on the object at scale 1 in its
    // initial place. Without it, the rectangle and scale of the moment are used, even those of an
    // earlier pop cut short.
    if (in_need_init_obj) {
        in_obj->set_position(in_init_x, in_init_y);
        in_obj->set_scale(1);
    }
    // It grows and shrinks about the middle of the rectangle it stood in, at the scale it stood at.
    const auto keep_centred = [in_obj, box = box_in_parent(in_obj), origin_x = in_obj->scale_x(),
                               origin_y = in_obj->scale_y()] {
        game_util::set_center(in_obj, box.x, box.y, box.width, box.height, origin_x, origin_y);
    };
    // Applied and centred at once, so that the object already sits small in the middle of its
    // rectangle while the delay runs.
    in_obj->set_scale(in_start_scale);
    keep_centred();
    start_pop(in_obj, in_duration, in_delay, in_end_scale, in_complete_callback, in_ease, {in_obj, keep_centred});
    return true;
}

bool tween_scale_brief::play_tween_queue(const std::vector<engine::display_object*>& in_objs, double in_duration,
                                         double in_delay, double in_delay_interval, double in_start_scale,
                                         double in_end_scale, pop_callback in_complete_callback) {
    for (engine::display_object* const obj : in_objs) {
        if (!obj) continue;
        // Passing the object's own position as the initial one leaves it in place and only resets
        // its scale to 1. An object listed twice has its first pop ended by the second, which
        // starts later. The callback is copied, not moved, because the next objects need it too.
        play_tween(obj, in_duration, in_delay, in_start_scale, in_end_scale, true, obj->x(), obj->y(),
                   in_complete_callback);
        // With a delay of 0.1 and an interval of 0.05, the objects start at 0.1, 0.15 and 0.2. A
        // null entry takes up no interval.
        in_delay += in_delay_interval;
    }
    return true;
}

bool tween_scale_brief::play_tween_pos(engine::display_object* in_obj, double in_duration, double in_delay,
                                       double in_start_x, double in_start_y, double in_end_x, double in_end_y,
                                       double in_start_scale, double in_end_scale, bool in_need_init_obj,
                                       double in_init_x, double in_init_y, pop_callback in_complete_callback,
                                       engine::easing in_ease) {
    if (!in_obj) return false;
    in_obj->set_visible(true);
    if (in_need_init_obj) {
        in_obj->set_position(in_init_x, in_init_y);
        in_obj->set_scale(1);
    }
    in_obj->set_position(in_start_x, in_start_y);
    in_obj->set_scale(in_start_scale);
    // The movement is added to the same tween as the scale, so both share its duration, delay and
    // ease.
    start_pop(in_obj, in_duration, in_delay, in_end_scale, in_complete_callback, in_ease).x(in_end_x).y(in_end_y);
    return true;
}

bool tween_scale_brief::kill_tween(engine::display_object* in_obj) {
    if (in_obj) engine::kill_tweens_of(in_obj);
    // Tells whether an object was given, not whether a tween was running on it.
    return in_obj != nullptr;
}

} // namespace packbound
