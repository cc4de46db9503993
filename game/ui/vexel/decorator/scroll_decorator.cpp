#include "game/ui/vexel/decorator/scroll_decorator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/clock.h"
#include "engine/runtime/numbers.h"
#include "game/conf.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
namespace {

using namespace visual_component_enum;

constexpr double MAX_VELOCITY = 5000;
constexpr double SLOWING_TIME = 1;
constexpr double MOBILE_RELEASE_FACTOR = 1.7;

double frame_seconds() { return game_manager::getInstance().elapsed_time(); }

} // namespace

void scroll_decorator::add_event() {
    list_->area()->add_event_listener(engine::TOUCH, this, &scroll_decorator::on_touch);
}

void scroll_decorator::remove_event() {
    list_->area()->remove_event_listener(engine::TOUCH, this);
    is_click_ = false;
    stop();
}

void scroll_decorator::stop() {
    stop_fling();
    is_strong_auto_move_ = owes_refresh_ = false;
    total_auto_move_distance_ = 0;
}

void scroll_decorator::on_touch(const engine::touch_event& in_touch) {
    const position finger = ui_util::touch_pos(in_touch);
    const double along = list_->layout().axis == list_axis::vertical ? finger.y : finger.x;
    if (in_touch.phase == engine::touch_phase::began) press(along);
    if (!is_click_) return;
    if (in_touch.phase == engine::touch_phase::moved) drag(std::trunc(along));
    if (in_touch.phase == engine::touch_phase::ended) release(along);
}

void scroll_decorator::press(double in_position) {
    // With the press active, stopping a fling leaves the gesture a drag, so its release clicks no row.
    is_click_ = true;
    stop_fling();
    click_start_time_ = engine::get_timer();
    total_drag_distance_ = 0;
    click_start_pos_ = prev_pos_ = in_position;
}

void scroll_decorator::drag(double in_position) {
    const double step = in_position - prev_pos_;
    if (step * prev_step_ < 0) press(in_position);
    prev_step_ = step;
    prev_pos_ = in_position;
    total_drag_distance_ += std::abs(step);
    if (total_drag_distance_ >= MIN_DRAG_DISTANCE) is_moving_ = true;
    list_->move(engine::to_int(step));
    dispatch_event(EVENT_MOVING);
}

void scroll_decorator::release(double in_position) {
    is_click_ = false;
    prev_step_ = 0;
    if (start_fling(in_position)) return;
    stop_fling();
    end_strong_fling(false);
}

bool scroll_decorator::start_fling(double in_position) {
    const double seconds = (engine::get_timer() - click_start_time_) * 0.001;
    const double distance = in_position - click_start_pos_;
    if (!is_moving_ || seconds > MAX_DRAG_TIME || distance == 0) return false;

    const double reach = distance * (conf::is_mobile() ? MOBILE_RELEASE_FACTOR : 1);
    const double velocity =
        seconds > 0 ? std::clamp(reach / seconds, -MAX_VELOCITY, MAX_VELOCITY) : std::copysign(MAX_VELOCITY, reach);
    const move_result result = list_->move(engine::to_int(velocity * frame_seconds()));
    // Lines were recycled on the way to the end: they need drawing. The release may still end a strong fling of
    // an earlier gesture after this.
    if (result == MOVE_RESULT_FAIL) dispatch_event(EVENT_STRONG_AUTO_MOVE, false, true);
    if (result != MOVE_RESULT_OK) return false;

    velocity_ = velocity;
    accel_ = -velocity / SLOWING_TIME;
    const bool was_strong = std::exchange(is_strong_auto_move_, std::abs(velocity) > STRONG_AUTO_MOVE_VEC);
    if (is_strong_auto_move_) {
        dispatch_event(EVENT_STRONG_AUTO_MOVE, true, false);
    } else if (was_strong) {
        owes_refresh_ = true;
    }
    list_->area()->add_event_listener(engine::ENTER_FRAME, this, &scroll_decorator::on_frame);
    return true;
}

void scroll_decorator::on_frame() {
    if (velocity_ == 0) {
        stop_fling();
        end_strong_fling(false);
        return;
    }
    const double seconds = frame_seconds();
    velocity_ += accel_ * seconds;
    const double step = velocity_ * seconds;
    const move_result result = list_->move(engine::to_int(step));
    if (result == MOVE_RESULT_OK) {
        total_auto_move_distance_ += step;
        // The speed has fallen to 0 or past it.
        if (accel_ == 0 || velocity_ * accel_ < 0) return;
    }
    stop_fling();
    end_strong_fling(result == MOVE_RESULT_FAIL || owes_refresh_);
}

void scroll_decorator::stop_fling() {
    list_->area()->remove_event_listener(engine::ENTER_FRAME, this);
    velocity_ = accel_ = 0;
    if (!is_click_) is_moving_ = false;
}

void scroll_decorator::end_strong_fling(bool in_force) {
    if (!in_force && !is_strong_auto_move_) return;
    // Without force the rows need drawing only when the fling moved them.
    const bool need_refresh = in_force || total_auto_move_distance_ != 0;
    dispatch_event(EVENT_STRONG_AUTO_MOVE, false, need_refresh);
    is_strong_auto_move_ = owes_refresh_ = false;
    total_auto_move_distance_ = 0;
}

} // namespace packbound
