/*
 * Keeps a list of running timers and translates between timer types and the statuses they time.
 * New timers go to the end, so a search by type finds the oldest first. Both updates hand the list
 * to advance with a filter; it adds the elapsed time timer by timer and sends at most one event in
 * a call, for an end or for a passed second. Once disposed, the list takes no timer and runs none.
 * The lookups at the end share one table and do not touch any list.
 */
#include "game/obj/unit/cooltime/cooltime.h"

#include <algorithm>
#include <cmath>

namespace packbound::obj {
namespace {

template <class Timers> auto find_type(Timers& in_timers, int in_type) {
    return std::find_if(in_timers.begin(), in_timers.end(),
                        [in_type](const cooltime_info& in_timer) { return in_timer.type() == in_type; });
}

// Advances the timers that the filter lets run, in list order. Only the timers present at the start are visited, and
// the walk ends with the first report, so the listeners may change the list.
template <class Filter>
void advance(cooltime& in_list, std::vector<cooltime_info>& in_timers, double in_elapsed_time, Filter in_runs) {
    const std::size_t count = in_timers.size();
    for (std::size_t at = 0; at < count && at < in_timers.size(); ++at) {
        cooltime_info& timer = in_timers[at];
        if (!in_runs(timer)) continue;
        // A second counts as passed when the whole part changes: 0.95 plus 0.1 is 1.05, so 0
        // becomes 1 and is reported, while 1.05 to 1.15 is not. A long step over several seconds
        // still gives one report.
        const double seconds_before = std::floor(timer.current_time());
        timer.set_current_time(timer.current_time() + in_elapsed_time);
        if (timer.current_time() >= timer.duration()) {
            // The copy outlives the erase, which makes the reference useless. The timer leaves
            // before the event goes out, so a listener can start the same type again without
            // finding the ended one.
            const cooltime_info ended = timer;
            in_timers.erase(in_timers.begin() + static_cast<std::ptrdiff_t>(at));
            in_list.dispatch_event(cooltime::EVENT_COOLTIME_END, ended.type(), ended.id());
            return;
        }
        if (std::floor(timer.current_time()) != seconds_before) {
            // A listener that adds a timer may move the vector's storage, so the report is made
            // from a copy. A 5 second timer at 1.05 reports 3.95 left.
            const cooltime_info ticked = timer;
            in_list.dispatch_event(cooltime::EVENT_COOLTIME_1SEC_PASSED, ticked.type(),
                                   ticked.duration() - ticked.current_time());
            return;
        }
    }
}

} // namespace

int cooltime::add_item(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique) {
    // Ids count up from 0, so -1 cannot be mistaken for one.
    if (disposed() || in_type < 0 || in_duration <= 0) return -1;
    // A restart keeps the old id and the old buff flag; in_is_buff_type is not looked at. Without
    // in_is_unique, a second timer of the same type joins the list.
    if (const auto running = find_type(items_, in_type); in_is_unique && running != items_.end()) {
        running->reset(in_duration);
        return running->id();
    }
    items_.emplace_back(in_type, in_duration, in_is_buff_type, next_id_);
    return next_id_++;
}

const cooltime_info* cooltime::get_item(int in_type) const {
    const auto found = find_type(items_, in_type);
    return found == items_.end() ? nullptr : &*found;
}

double cooltime::remain_time(int in_type) const {
    // Zero stands for no such timer: advance removes a timer as soon as its time reaches the
    // duration.
    const cooltime_info* timer = get_item(in_type);
    return timer ? timer->duration() - timer->current_time() : 0;
}

bool cooltime::remove_item(int in_type) {
    if (disposed()) return false;
    const auto found = find_type(items_, in_type);
    if (found == items_.end()) return false;
    // Only the oldest timer of the type goes, without an event; later ones of that type keep
    // running.
    items_.erase(found);
    return true;
}

bool cooltime::reset() {
    if (disposed()) return false;
    items_.clear();
    next_id_ = 0;
    return true;
}

void cooltime::on_dispose() {
    items_.clear();
    next_id_ = 0;
    event_dispatcher::on_dispose();
}

bool cooltime::update(double in_elapsed_time, int in_type) {
    // Since add_item refuses negative types, -1 is free to mean all of them. The result tells that
    // the list held some timer, not that one matched in_type.
    if (disposed() || items_.empty()) return false;
    advance(*this, items_, in_elapsed_time,
            [in_type](const cooltime_info& in_timer) { return in_type == -1 || in_timer.type() == in_type; });
    return true;
}

bool cooltime::update_buff_type(double in_elapsed_time) {
    if (disposed()) return false;
    // Asked before advancing, because the last such timer may end and leave the list in this very
    // call.
    const bool has_buff_type = std::any_of(items_.begin(), items_.end(),
                                           [](const cooltime_info& in_timer) { return in_timer.is_buff_type(); });
    if (has_buff_type)
        advance(*this, items_, in_elapsed_time, [](const cooltime_info& in_timer) { return in_timer.is_buff_type(); });
    return has_buff_type;
}

namespace cooltime_enum {
namespace {

struct status_timer {
    int cooltime_type;
    int buff_type;
};

// Both conversions read this table, and the first matching row wins. A new timed status needs a
// row here, or the conversions answer TYPE_NONE and -1 for it.
constexpr status_timer STATUS_TIMERS[] = {
    {TYPE_POISON, buff_enum::TYPE_POISON},
    {TYPE_SONATA, buff_enum::TYPE_SONATA},
    {TYPE_SHOCK, buff_enum::TYPE_SHOCK},
    {TYPE_SHIELD, buff_enum::TYPE_SHIELD},
    {TYPE_ATTACK_SPEED_UP, buff_enum::TYPE_ATTACK_SPEED_UP},
    {TYPE_ATTACK_UP, buff_enum::TYPE_ATTACK_UP},
    {TYPE_CRITICAL_RATIO_UP, buff_enum::TYPE_CRITICAL_RATIO_UP},
    {TYPE_DEFENCE_UP, buff_enum::TYPE_DEFENCE_UP},
    {TYPE_CLOCKING, buff_enum::TYPE_CLOCKING},
    {TYPE_BLEEDING, buff_enum::TYPE_BLEEDING},
    {TYPE_BERSERKER_MODE, buff_enum::TYPE_BERSERKER},
    {TYPE_TIME_STOP, buff_enum::TYPE_TIME_STOP},
    {TYPE_TIME_SLOW, buff_enum::TYPE_TIME_SLOW},
    {TYPE_ATTACK_SPEED_DOWN, buff_enum::TYPE_ATTACK_SPEED_DOWN},
    {TYPE_STUN, buff_enum::TYPE_STUN},
    {TYPE_BUBBLE_PRISON, buff_enum::TYPE_BUBBLE_PRISON},
};

} // namespace

int convert_buff_type_from_cooltime_type(int in_type) {
    for (const status_timer& row : STATUS_TIMERS) {
        if (row.cooltime_type == in_type) return row.buff_type;
    }
    return buff_enum::TYPE_NONE;
}

int convert_cooltime_type_from_buff_type(int in_buff_type) {
    for (const status_timer& row : STATUS_TIMERS) {
        if (row.buff_type == in_buff_type) return row.cooltime_type;
    }
    return -1;
}

} // namespace cooltime_enum

} // namespace packbound::obj
