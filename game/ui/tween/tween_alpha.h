#pragma once

#include "engine/tween/tween.h"
#include "engine/vexel/display_object.h"

namespace packbound {

namespace tween_enum {
using tween_state = unsigned;
inline constexpr tween_state STATE_STOP = 0;
/// A blink runs.
inline constexpr tween_state STATE_PLAYING = 1;
inline constexpr tween_state STATE_PLAYING_SHOW = 2;
inline constexpr tween_state STATE_PLAYING_HIDE = 3;
} // namespace tween_enum

/// What the show and hide tweens share: one tween armed anew for each run, a state, a duration, the callback of the
/// run, and a rectangle of the target that its owner records.
class tween_abstract : public engine::object {
public:
    /// Both do nothing here.
    virtual bool start_show(engine::callback<> = {}) { return false; }
    virtual bool start_hide(engine::callback<> = {}) { return false; }
    bool set_origin_info(double in_x, double in_y, double in_width, double in_height);
    /// Takes the tween off the clock. The target keeps what it has reached; the callback is not called.
    void stop();
    /// Stops and forgets the tween, the callback, the duration and the rectangle.
    bool clear();

    bool is_playing() const { return state_ != tween_enum::STATE_STOP; }
    tween_enum::tween_state state() const { return state_; }
    /// For the next show or hide.
    void duration(double in_seconds) { duration_ = in_seconds; }

protected:
    void on_dispose() override;

    engine::ref<engine::tween> tween_;
    engine::callback<> callback_;
    tween_enum::tween_state state_ = tween_enum::STATE_STOP;
    double duration_ = 1;
    double origin_x_ = 0;
    double origin_y_ = 0;
    double origin_width_ = 0;
    double origin_height_ = 0;
};

/// Fades one object in or out, or blinks it, in a straight line. A new show or hide ends the last run without its
/// callback.
class tween_alpha : public tween_abstract {
public:
    explicit tween_alpha(engine::display_object* in_target, double in_duration = 0.3, double in_delay = 0,
                         double in_alpha_down = 0, double in_alpha_up = 1);

    /// Both jump to the opposite alpha first. False, and nothing starts, without a tween or once the target is gone.
    bool start_show(engine::callback<> in_callback = {}) override;
    bool start_hide(engine::callback<> in_callback = {}) override;
    /// Blinks down and up that many times, at least once, or for ever at -1, waiting the delay before each fade
    /// down; it takes the tween over from a running fade.
    bool start(int in_repeat = -1, engine::callback<> in_callback = {});

private:
    double delay_;
    double alpha_down_;
    double alpha_up_;
    int complete_count_ = -1;
    int current_count_ = -1;
};

} // namespace packbound
