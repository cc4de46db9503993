/*
 * Holds timeouts and intervals in one queue and runs those that are due when `run_due_timers` is
 * called. A run first lists the due ids and then calls them one by one, so a call scheduled
 * meanwhile waits for a later run. Spent and cancelled entries are removed at its end.
 */
#include "engine/runtime/timer.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/singleton.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Sums of frame times fall a hair short of the round delays that they should meet.
constexpr double TOLERANCE_MS = 1e-4;

struct scheduled_call {
    timer_id id;
    double due_ms;
    double period_ms; // negative for a single call
    callback<> target;
};

// The pending calls, in the order of their ids.
struct timer_queue : singleton<timer_queue> {
    timer_id add(callback<> in_callback, double in_delay_ms, bool in_repeats) {
        // A negative delay or NaN fails the comparison and counts as 0.
        const double delay = in_delay_ms > 0 ? in_delay_ms : 0;
        // Ids only grow and new calls go to the end, which keeps the order that `find` searches
        // by.
        calls.push_back({++last_id, get_timer() + delay, in_repeats ? delay : -1, std::move(in_callback)});
        return last_id;
    }

    scheduled_call* find(timer_id in_id) {
        const auto found =
            std::lower_bound(calls.begin(), calls.end(), in_id,
                             [](const scheduled_call& in_call, timer_id in_key) { return in_call.id < in_key; });
        return found != calls.end() && found->id == in_id ? &*found : nullptr;
    }

    std::vector<scheduled_call> calls;
    std::vector<std::pair<double, timer_id>> due;
    timer_id last_id = 0;
};

} // namespace

timer_id set_timeout(callback<> in_callback, double in_delay_ms) {
    return timer_queue::getInstance().add(std::move(in_callback), in_delay_ms, false);
}

timer_id set_interval(callback<> in_callback, double in_period_ms) {
    return timer_queue::getInstance().add(std::move(in_callback), in_period_ms, true);
}

void clear_timer(timer_id in_id) {
    // Only the target is emptied. The entry must stay, as a run in progress dereferences what
    // `find` returns for each id on its list.
    if (scheduled_call* const call = timer_queue::getInstance().find(in_id)) call->target = nullptr;
}

void clear_timers(const object* in_owner, const method_id& in_method) {
    for (scheduled_call& call : timer_queue::getInstance().calls)
        if (call.target.is(in_owner, in_method)) call.target = nullptr;
}

bool is_timer_pending(timer_id in_id) {
    const scheduled_call* const call = timer_queue::getInstance().find(in_id);
    return call && !call->target.expired();
}

void detail::run_due_timers() {
    timer_queue& queue = timer_queue::getInstance();
    const double now = get_timer();
    queue.due.clear();
    for (const scheduled_call& call : queue.calls)
        if (call.due_ms <= now + TOLERANCE_MS) queue.due.emplace_back(call.due_ms, call.id);
    // Earliest first; calls due at the same time run in the order of their ids.
    std::sort(queue.due.begin(), queue.due.end());

    for (const auto& [due_ms, id] : queue.due) {
        // Looked up afresh by id, since a call before it may have scheduled others and moved the
        // entries.
        scheduled_call& call = *queue.find(id);
        // An interval counts from its due time, not from now: due at 1000 with a period of 100 and
        // run at 1016, it is next due at 1100. Run at 1250, it is next due at 1350.
        if (call.period_ms < 0) {
            call.target.take()();
        } else {
            // After a stall the missed calls are dropped, not run in a burst.
            call.due_ms = due_ms + call.period_ms > now ? due_ms + call.period_ms : now + call.period_ms;
            call.target();
        }
    }
    std::erase_if(queue.calls, [](const scheduled_call& in_call) { return in_call.target.expired(); });
}

} // namespace engine
