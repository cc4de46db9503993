#pragma once

#include "game/ui/vexel/list/list.h"

namespace packbound {

/// Drags a list with the finger along its axis and, on a quick release, flings it on for one second.
class scroll_decorator : public engine::event_dispatcher {
public:
    /// Sent at the start and at the end of a strong fling: whether it starts, and whether the rows need redrawing.
    static constexpr engine::event<bool, bool> EVENT_STRONG_AUTO_MOVE{"event_strong_auto_move"};
    static constexpr engine::event<> EVENT_MOVING{"event_moving"};

    /// From this far on, a gesture is a drag and clicks no row.
    static constexpr double MIN_DRAG_DISTANCE = 30;
    /// A release up to this many seconds after the press, or the last turn of direction, flings.
    static constexpr double MAX_DRAG_TIME = 0.25;
    /// A fling that starts faster than this, in units a second, is strong.
    static constexpr double STRONG_AUTO_MOVE_VEC = 2000;

    explicit scroll_decorator(ui::vexel::list::list* in_list) : list_(in_list) {}

    /// It listens from the start; `remove_event` also ends a fling.
    void add_event();
    void remove_event();
    /// Ends a fling without an event, and forgets a strong one.
    void stop();

    bool enable_click_list() const { return !is_moving_; }

protected:
    void init() override { add_event(); }

private:
    void on_touch(const engine::touch_event& in_touch);
    void press(double in_position);
    void drag(double in_position);
    void release(double in_position);
    bool start_fling(double in_position);
    void on_frame();
    void stop_fling();
    void end_strong_fling(bool in_force);

    engine::ref<ui::vexel::list::list> list_;
    bool is_click_ = false;
    bool is_moving_ = false;
    double click_start_time_ = 0;
    double click_start_pos_ = 0;
    double prev_pos_ = 0;
    double prev_step_ = 0;
    double total_drag_distance_ = 0;
    double velocity_ = 0;
    double accel_ = 0;
    bool is_strong_auto_move_ = false;
    /// An end event that asks for a redraw is owed.
    bool owes_refresh_ = false;
    /// How far the fling's frames have moved the list, before the cut to whole units.
    double total_auto_move_distance_ = 0;
};

} // namespace packbound
