#pragma once

#include <vector>

#include "engine/runtime/event.h"
#include "game/obj/unit/cooltime/cooltime_enum.h"

namespace packbound::obj {

/// One running timer. Its type, buff flag and id stay as they were made.
class cooltime_info {
public:
    cooltime_info(int in_type, double in_duration, bool in_is_buff_type, int in_id)
        : type_(in_type), duration_(in_duration), is_buff_type_(in_is_buff_type), id_(in_id) {}

    /// Starts over with a new duration.
    void reset(double in_duration) {
        duration_ = in_duration;
        current_time_ = 0;
    }
    int type() const { return type_; }
    double duration() const { return duration_; }
    double current_time() const { return current_time_; }
    /// It also runs while its fighter is stunned or dazzled.
    bool is_buff_type() const { return is_buff_type_; }
    int id() const { return id_; }
    void set_current_time(double in_current_time) { current_time_ = in_current_time; }

private:
    int type_;
    double duration_;
    double current_time_ = 0;
    bool is_buff_type_;
    int id_;
};

/// The timers of one fighter or sub-equipment, in the order in which they were started. An update stops at the first
/// timer that has something to report, so its listeners are free to change the list in answer.
class cooltime : public engine::event_dispatcher {
public:
    /// The timer's id, or -1 for a negative type or no duration. A unique timer that runs already starts over.
    int add_item(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique);
    /// The oldest timer of a type, or null; valid until the list changes.
    const cooltime_info* get_item(int in_type) const;
    double remain_time(int in_type) const;
    bool remove_item(int in_type);
    /// Advances the timers of one type, or all; false when there is none. A timer that ends has left the list when
    /// it is reported.
    bool update(double in_elapsed_time, int in_type = -1);
    /// Advances only the timers that run while stunned; false when there was none.
    bool update_buff_type(double in_elapsed_time);
    /// Drops every timer unreported; ids start again at 0.
    bool reset();

protected:
    /// Drops every timer; ids start again at 0, and nothing more is added.
    void on_dispose() override;

public:
    /// A timer has ended and left the list: its type and id.
    static constexpr engine::event<int, int> EVENT_COOLTIME_END{"event_cooltime_end"};
    /// A running timer has passed a whole second: its type and the seconds left, with their fraction.
    static constexpr engine::event<int, double> EVENT_COOLTIME_1SEC_PASSED{"event_cooltime_1sec_passed"};

private:
    std::vector<cooltime_info> items_;
    int next_id_ = 0;
};

} // namespace packbound::obj
