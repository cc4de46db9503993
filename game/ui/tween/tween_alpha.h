#pragma once

#include "engine/tween/tween.h"
#include "engine/vexel/display_object.h"

namespace packbound {

namespace tween_enum {
enum tween_state { STATE_STOP, STATE_PLAYING, STATE_PLAYING_SHOW, STATE_PLAYING_HIDE };
}

/// What the show and hide tweens share: a state, a duration, the callback of the run, and a rectangle of the target
/// that its owner records.
class tween_abstract : public engine::object {
public:
    /// Both do nothing here.
    virtual bool start_show(engine::callback<> = {}) { return false; }
    virtual bool start_hide(engine::callback<> = {}) { return false; }
    /// The target keeps what it has reached; the callback is not called.
    virtual void stop() { state_ = tween_enum::STATE_STOP; }
    /// Stops and forgets the callback, the duration and the rectangle.
    bool clear() {
        stop();
        callback_ = {};
        duration = 0;
        origin_x_ = origin_y_ = origin_width_ = origin_height_ = 0;
        return true;
    }
    bool set_origin_info(double in_x, double in_y, double in_width, double in_height) {
        origin_x_ = in_x;
        origin_y_ = in_y;
        origin_width_ = in_width;
        origin_height_ = in_height;
        return true;
    }

    tween_enum::tween_state state() const { return state_; }
    bool is_playing() const { return state_ != tween_enum::STATE_STOP; }

    double duration = 1;

protected:
    engine::callback<> callback_;
    tween_enum::tween_state state_ = tween_enum::STATE_STOP;
    double origin_x_ = 0;
    double origin_y_ = 0;
    double origin_width_ = 0;
    double origin_height_ = 0;
};

/// Fades one object in or out, or blinks it, in a straight line. A new run ends the last without its callback.
class tween_alpha : public tween_abstract {
public:
    static constexpr int FOR_EVER = -1;

    explicit tween_alpha(engine::display_object* in_target, double in_duration = 0.3, double in_delay = 0,
                         double in_alpha_down = 0, double in_alpha_up = 1);

    /// Both jump to the opposite alpha first. False, and nothing starts, once the target is gone.
    bool start_show(engine::callback<> in_callback = {}) override;
    bool start_hide(engine::callback<> in_callback = {}) override;
    /// Blinks down and up that many times, at least once, waiting the delay before each fade down.
    bool start(int in_repeat = FOR_EVER, engine::callback<> in_callback = {});
    void stop() override;

protected:
    void on_dispose() override { stop(); }

private:
    bool begin(tween_enum::tween_state in_state, engine::callback<> in_callback);
    void fade(double in_to, double in_delay, void (tween_alpha::*in_next)());
    void blink_down();
    void blink_up();
    void end_cycle();
    void finish();

    engine::weak<engine::display_object> target_;
    double delay_;
    double alpha_down_;
    double alpha_up_;
    int complete_count_ = FOR_EVER;
    int current_count_ = 0;
};

} // namespace packbound
