#include "game/obj/unit/cooltime/cooltime.h"

#include <algorithm>
#include <cmath>

namespace packbound::obj {
namespace {

template <class Timers> auto find_type(Timers& in_timers, int in_type) {
    return std::find_if(in_timers.begin(), in_timers.end(),
                        [in_type](const cooltime_info& in_timer) { return in_timer.type == in_type; });
}

} // namespace

int cooltime::add_item(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique) {
    if (in_type < 0 || in_duration <= 0) return -1;
    if (const auto running = find_type(items_, in_type); in_is_unique && running != items_.end()) {
        running->duration = in_duration;
        running->current_time = 0;
        return running->id;
    }
    items_.push_back({.type = in_type, .duration = in_duration, .is_buff_type = in_is_buff_type, .id = next_id_});
    return next_id_++;
}

const cooltime_info* cooltime::get_item(int in_type) const {
    const auto found = find_type(items_, in_type);
    return found == items_.end() ? nullptr : &*found;
}

double cooltime::remain_time(int in_type) const {
    const cooltime_info* timer = get_item(in_type);
    return timer ? timer->remain_time() : 0;
}

bool cooltime::remove_item(int in_type) {
    const auto found = find_type(items_, in_type);
    if (found == items_.end()) return false;
    items_.erase(found);
    return true;
}

bool cooltime::has_buff_type() const {
    return std::any_of(items_.begin(), items_.end(),
                       [](const cooltime_info& in_timer) { return in_timer.is_buff_type; });
}

template <class Filter> std::optional<cooltime_event> cooltime::advance(double in_elapsed_time, Filter in_runs) {
    for (auto timer = items_.begin(); timer != items_.end(); ++timer) {
        if (!in_runs(*timer)) continue;
        const double seconds_before = std::floor(timer->current_time);
        timer->current_time += in_elapsed_time;
        if (timer->current_time >= timer->duration) {
            const cooltime_event ended{.is_end = true, .timer = *timer};
            items_.erase(timer);
            return ended;
        }
        if (std::floor(timer->current_time) != seconds_before) return cooltime_event{.timer = *timer};
    }
    return std::nullopt;
}

std::optional<cooltime_event> cooltime::update(double in_elapsed_time, int in_type) {
    return advance(in_elapsed_time, [in_type](const cooltime_info& in_timer) {
        return in_type == cooltime_enum::TYPE_NONE || in_timer.type == in_type;
    });
}

std::optional<cooltime_event> cooltime::update_buff_type(double in_elapsed_time) {
    return advance(in_elapsed_time, [](const cooltime_info& in_timer) { return in_timer.is_buff_type; });
}

} // namespace packbound::obj
