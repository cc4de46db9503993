#pragma once

#include <optional>
#include <stdexcept>

#include "game/logic/util/position.h"
#include "game/ui/vexel/list/list.h"

namespace packbound::drive {
struct scroll_lookup;
}

namespace packbound::ui::vexel::decorator {

/// Wraps a list to add a way of moving it. By itself it moves nothing and has no sprite of its own.
class decorator : public engine::event_dispatcher, public visual_component {
public:
    unsigned move(int, int) override { return 0; }
    engine::sprite* sprite() const override { return nullptr; }
    engine::sprite* mask() const override { return nullptr; }

    explicit decorator(list::list* in_component) {
        if (!in_component) throw std::invalid_argument("[decorator] in_component is null");
        component_ = in_component;
    }

protected:
    /// The wrapped list.
    engine::ref<list::list> component_;
};

/// Drags a list with the finger along one axis and, on a quick release, flings it on for one second. The two kinds
/// below say which axis; the list must lie along it, or it never scrolls.
class scroll_decorator : public decorator {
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

    explicit scroll_decorator(list::list* in_list) : decorator(in_list) {}

    /// Measures the touch rectangle: the sprite's place summed up to the screen, and its size. False without a
    /// sprite, or once cleared.
    bool set_rect(const engine::display_object* in_sprite);
    /// It listens from the start, once however often asked; `remove_event` also ends a fling.
    void add_event();
    void remove_event();
    /// Ends a fling without an event, and forgets a strong one.
    bool stop();
    /// One drag step to the finger's place: 0 while no press is active, else 1.
    unsigned move(int in_x, int in_y) override;
    /// Stops listening and forgets the list and its rectangle; the decorator is inert afterwards.
    bool clear();

    bool enable_click_list() const { return !is_moving_; }

protected:
    void init() override {
        if (!component_->sprite()) throw std::invalid_argument("[scroll_decorator] sprite is null");
        rect_.emplace();
        set_rect(component_->sprite());
        add_event();
    }

    /// Moves the list by whole units along the axis; the base has no axis and moves nothing.
    virtual unsigned move_internal(int) { return 0; }
    /// The step along the axis from the previous place, 0 while there is none.
    virtual double calc_move_distance(int, int) const { return 0; }
    /// The distance along the axis from the press.
    virtual double calc_drag_dist(double, double) const { return 0; }

private:
    friend struct drive::scroll_lookup;

    void on_touch(const engine::touch_event& in_touch);
    void press(position in_at);
    void release(position in_at);
    bool start_fling(position in_at);
    void on_frame();
    void stop_fling();
    void end_strong_fling(bool in_force);

    bool is_click_ = false;
    double click_start_time_ = 0;
    double velocity_ = 0;
    double accel_ = 0;
    bool is_moving_ = false;
    double total_drag_distance_ = 0;
    /// Where a press may begin, edges included; gone once cleared.
    std::optional<engine::rect> rect_;
    bool is_strong_auto_move_ = false;
    /// An end event that asks for a redraw is owed.
    bool is_strong_auto_move_refresh_force_ = false;
    bool did_add_event_ = false;
    /// How far the fling's frames have moved the list, before the cut to whole units.
    double total_auto_move_distance_ = 0;
    double prev_move_elapsed_ = 0;

protected:
    /// Unset at (-1, -1).
    position prev_pos_{-1, -1};
    position click_start_pos_{-1, -1};
};

/// Scrolls a vertical list or grid.
class scrollv_decorator : public scroll_decorator {
public:
    explicit scrollv_decorator(list::list* in_list) : scroll_decorator(in_list) {}

protected:
    unsigned move_internal(int in_distance) override;
    double calc_move_distance(int in_x, int in_y) const override;
    double calc_drag_dist(double in_x, double in_y) const override;
};

/// Scrolls a horizontal list or grid.
class scrollh_decorator : public scroll_decorator {
public:
    explicit scrollh_decorator(list::list* in_list) : scroll_decorator(in_list) {}

protected:
    unsigned move_internal(int in_distance) override;
    double calc_move_distance(int in_x, int in_y) const override;
    double calc_drag_dist(double in_x, double in_y) const override;
};

} // namespace packbound::ui::vexel::decorator
