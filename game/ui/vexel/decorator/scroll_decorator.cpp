/*
 * Turns touches on a list's sprite into steps along one axis, and a quick release into a fling
 * that slows down frame by frame. on_touch leads a gesture through press, move and release;
 * release tries start_fling, which hands over to on_frame until the speed is used up or the list
 * reports its end. The subclasses supply the axis through move_internal and the two distance
 * methods. is_click_ marks an active press and is_moving_ a drag or fling; stop_fling reads the
 * first to decide whether the second may end.
 */
#include "game/ui/vexel/decorator/scroll_decorator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/clock.h"
#include "engine/runtime/numbers.h"
#include "game/conf.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::vexel::decorator {
namespace {

using namespace visual_component_enum;

// Speeds are in units a second and SLOWING_TIME is in seconds.
constexpr double MAX_VELOCITY = 5000;
constexpr double SLOWING_TIME = 1;
constexpr double MOBILE_RELEASE_FACTOR = 1.7;

double frame_seconds() { return game_manager::getInstance().elapsed_time(); }

} // namespace

void scroll_decorator::add_event() {
    // The exchange stands last, so a call made without a list or sprite does not mark the listener
    // as added.
    if (!component_ || !component_->sprite() || std::exchange(did_add_event_, true)) return;
    component_->sprite()->add_event_listener(engine::TOUCH, this, &scroll_decorator::on_touch);
}

void scroll_decorator::remove_event() {
    if (!component_ || !component_->sprite()) return;
    did_add_event_ = false;
    component_->sprite()->remove_event_listener(engine::TOUCH, this);
    stop();
}

bool scroll_decorator::stop() {
    stop_fling();
    total_auto_move_distance_ = 0;
    is_strong_auto_move_ = false;
    is_strong_auto_move_refresh_force_ = false;
    return true;
}

bool scroll_decorator::clear() {
    // This needs component_ to reach the sprite, so it runs before the list is let go.
    remove_event();
    prev_pos_ = {-1, -1};
    rect_.reset();
    component_ = nullptr;
    return true;
}

// The rectangle is a snapshot in screen coordinates: after the sprite moves or changes size it has
// to be measured again.
bool scroll_decorator::set_rect(const engine::display_object* in_sprite) {
    if (!rect_ || !in_sprite) return false;
    position corner;
    ui_util::get_root_pos(in_sprite, corner);
    rect_ = engine::rect{corner.x(), corner.y(), in_sprite->width(), in_sprite->height()};
    return true;
}

void scroll_decorator::on_touch(const engine::touch_event& in_touch) {
    const position finger = kit::touch_pos(in_touch);
    if (in_touch.phase == engine::touch_phase::began) {
        if (rect_ && finger.x() >= rect_->x && finger.x() <= rect_->right() && finger.y() >= rect_->y &&
            finger.y() <= rect_->bottom()) {
            press(finger);
        }
    }
    // The rectangle limits only where a gesture begins; once pressed, moves and the release count
    // outside it too.
    if (!is_click_) return;
    if (in_touch.phase == engine::touch_phase::moved) move(engine::to_int(finger.x()), engine::to_int(finger.y()));
    if (in_touch.phase == engine::touch_phase::ended) release(finger);
}

void scroll_decorator::press(position in_at) {
    // With the press active, stopping a fling leaves the gesture a drag, so its release clicks no row.
    is_click_ = true;
    click_start_time_ = engine::get_timer();
    total_drag_distance_ = 0;
    stop_fling();
    click_start_pos_ = in_at;
    prev_pos_ = in_at;
}

unsigned scroll_decorator::move(int in_x, int in_y) {
    if (!is_click_) return 0;
    const position at{static_cast<double>(in_x), static_cast<double>(in_y)};
    const double step = calc_move_distance(in_x, in_y);
    // A turn of direction restarts the time and distance that decide a fling. Steps of 12 and then
    // -5 have a negative product, so the gesture is measured afresh from here. The step was taken
    // before press overwrites prev_pos_, so the list still moves by -5.
    if (prev_move_elapsed_ != 0 && step * prev_move_elapsed_ < 0) press(at);
    prev_move_elapsed_ = step;
    if (!is_moving_) {
        // Step lengths are summed without sign: 10, 12 and 8 reach 30 and make a drag.
        total_drag_distance_ += std::abs(step);
        if (total_drag_distance_ >= MIN_DRAG_DISTANCE) is_moving_ = true;
    }
    move_internal(engine::to_int(step));
    prev_pos_ = at;
    dispatch_event(EVENT_MOVING);
    return 1;
}

void scroll_decorator::release(position in_at) {
    // Cleared first, so that stop_fling below can also end the drag state. After a successful
    // fling start is_moving_ stays set, and rows take no click until the fling is over.
    is_click_ = false;
    if (!start_fling(in_at)) {
        stop_fling();
        end_strong_fling(false);
    }
    prev_pos_ = {-1, -1};
    click_start_pos_ = {-1, -1};
    click_start_time_ = 0;
    prev_move_elapsed_ = 0;
}

bool scroll_decorator::start_fling(position in_at) {
    const double seconds = (engine::get_timer() - click_start_time_) * 0.001;
    const double distance = calc_drag_dist(in_at.x(), in_at.y());
    if (!is_moving_ || seconds > MAX_DRAG_TIME || distance == 0) return false;

    const double reach = distance * (conf::is_mobile() ? MOBILE_RELEASE_FACTOR : 1);
    // A drag of 120 units in 0.1 seconds gives 1200 units a second, or 2040 on mobile, which is
    // already strong. A release with no measurable time takes the full speed in the direction of
    // the drag.
    const double velocity =
        seconds > 0 ? std::clamp(reach / seconds, -MAX_VELOCITY, MAX_VELOCITY) : std::copysign(MAX_VELOCITY, reach);
    const unsigned result = move_internal(engine::to_int(velocity * frame_seconds()));
    // Lines were recycled on the way to the end: they need drawing. The release may still end a strong fling of
    // an earlier gesture after this.
    if (result == MOVE_RESULT_FAIL) dispatch_event(EVENT_STRONG_AUTO_MOVE, false, true);
    if (result != MOVE_RESULT_OK) return false;

    velocity_ = velocity;
    // The opposite sign brings the speed to 0 in SLOWING_TIME: 1000 units a second slows by 1000
    // each second.
    accel_ = -velocity / SLOWING_TIME;
    if (std::abs(velocity) > STRONG_AUTO_MOVE_VEC) {
        is_strong_auto_move_ = true;
        dispatch_event(EVENT_STRONG_AUTO_MOVE, true, false);
    } else {
        // A strong fling of an earlier gesture still owes its redraw.
        if (is_strong_auto_move_) is_strong_auto_move_refresh_force_ = true;
        is_strong_auto_move_ = false;
    }
    component_->sprite()->add_event_listener(engine::ENTER_FRAME, this, &scroll_decorator::on_frame);
    return true;
}

void scroll_decorator::on_frame() {
    if (velocity_ == 0) {
        stop_fling();
        end_strong_fling(false);
        return;
    }
    const double seconds = frame_seconds();
    // The speed drops before the step is taken. With a frame of 0.1 seconds, 1000 becomes 900 and
    // the step is 90; 900 * -1000 is negative, so the fling goes on.
    velocity_ += accel_ * seconds;
    const double step = velocity_ * seconds;
    const unsigned result = move_internal(engine::to_int(step));
    if (result == MOVE_RESULT_OK) {
        total_auto_move_distance_ += step;
        // The speed has fallen to 0 or past it.
        if (accel_ == 0 || velocity_ * accel_ < 0) return;
    }
    stop_fling();
    // MOVE_RESULT_FAIL means that lines were recycled before the end was met, so even a weak fling
    // then asks for a redraw.
    end_strong_fling(result == MOVE_RESULT_FAIL || is_strong_auto_move_refresh_force_);
}

void scroll_decorator::stop_fling() {
    if (component_ && component_->sprite()) component_->sprite()->remove_event_listener(engine::ENTER_FRAME, this);
    velocity_ = 0;
    accel_ = 0;
    if (!is_click_) is_moving_ = false;
}

void scroll_decorator::end_strong_fling(bool in_force) {
    if (!in_force && !is_strong_auto_move_) return;
    // Without force the rows need drawing only when the fling moved them.
    const bool need_refresh = in_force || total_auto_move_distance_ != 0;
    dispatch_event(EVENT_STRONG_AUTO_MOVE, false, need_refresh);
    total_auto_move_distance_ = 0;
    is_strong_auto_move_ = false;
    is_strong_auto_move_refresh_force_ = false;
}

// A finger moving down gives a positive distance, which brings earlier rows back into view.
unsigned scrollv_decorator::move_internal(int in_distance) { return component_->move(0, in_distance); }
double scrollv_decorator::calc_move_distance(int, int in_y) const {
    return prev_pos_.y() == -1 ? 0 : in_y - prev_pos_.y();
}
double scrollv_decorator::calc_drag_dist(double, double in_y) const { return in_y - click_start_pos_.y(); }

unsigned scrollh_decorator::move_internal(int in_distance) { return component_->move(in_distance, 0); }
double scrollh_decorator::calc_move_distance(int in_x, int) const {
    return prev_pos_.x() == -1 ? 0 : in_x - prev_pos_.x();
}
double scrollh_decorator::calc_drag_dist(double in_x, double) const { return in_x - click_start_pos_.x(); }

} // namespace packbound::ui::vexel::decorator
