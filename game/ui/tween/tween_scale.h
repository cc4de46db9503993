#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/vexel/display_object.h"

namespace packbound {

/// Scales one object at a time about its centre, as when a card folds and opens, with one tween armed anew for each
/// run. Starting again moves the tween to the new target; the last one keeps the scale it had reached.
class tween_scale : public engine::object {
public:
    /// Without a transition the scale changes in a straight line. At the end the scale is 1 x 1 again, but the
    /// position is not restored: place the object anew.
    bool start(engine::display_object* in_target, double in_start_scale_x, double in_start_scale_y,
               double in_end_scale_x, double in_end_scale_y, double in_duration, double in_delay,
               engine::easing in_transition, engine::callback<> in_callback);
    /// Ends the run in the same way, without the callback; false before the first start.
    bool stop();
    bool is_playing() const { return is_playing_; }

protected:
    void on_dispose() override;

private:
    engine::ref<engine::tween> tween_;
    double origin_x_ = 0;
    double origin_y_ = 0;
    double origin_width_ = 0;
    double origin_height_ = 0;
    bool is_playing_ = false;
    engine::callback<> callback_;
};

/// Pops: an object appears and grows about its centre, overshooting a little. A pop ends the object's other tweens.
class tween_scale_brief {
public:
    tween_scale_brief() = delete;

    using pop_callback = engine::callback<engine::display_object*>;

    /// With `in_need_init_obj` the object is first put at (in_init_x, in_init_y) at scale 1.
    static bool play_tween(engine::display_object* in_obj, double in_duration, double in_delay, double in_start_scale,
                           double in_end_scale, bool in_need_init_obj, double in_init_x, double in_init_y,
                           pop_callback in_complete_callback, engine::easing in_ease = engine::easing::back_out);
    /// Pops the objects one after another, skipping nulls; the callback runs for each.
    static bool play_tween_queue(const std::vector<engine::display_object*>& in_objs, double in_duration,
                                 double in_delay, double in_delay_interval, double in_start_scale, double in_end_scale,
                                 pop_callback in_complete_callback);
    /// A pop that travels from the start to the end instead of staying centred; with `in_need_init_obj` the object is
    /// first put at (in_init_x, in_init_y) at scale 1.
    static bool play_tween_pos(engine::display_object* in_obj, double in_duration, double in_delay, double in_start_x,
                               double in_start_y, double in_end_x, double in_end_y, double in_start_scale,
                               double in_end_scale, bool in_need_init_obj, double in_init_x, double in_init_y,
                               pop_callback in_complete_callback, engine::easing in_ease = engine::easing::back_out);
    static bool kill_tween(engine::display_object* in_obj);
};
} // namespace packbound
