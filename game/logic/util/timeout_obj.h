#pragma once

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/runtime/timer.h"

namespace packbound {

namespace drive {
struct tutorial_lookup;
}

/// Holds at most one delayed call; a new request replaces the pending one. Keep it as a plain member.
class timeout_obj {
public:
    timeout_obj() = default;
    timeout_obj(const timeout_obj&) = delete;
    timeout_obj& operator=(const timeout_obj&) = delete;

    /// Calls after `in_delay` milliseconds. False for an empty callback, which leaves the pending call alone.
    bool set_timeout(engine::callback<> in_func, double in_delay) {
        if (!in_func) return false;
        clear_timeout();
        id_ = static_cast<std::int64_t>(engine::set_timeout(std::move(in_func), in_delay));
        return true;
    }

    /// The same, handing the values to the call when it runs, in the same order. More than ten are refused with an
    /// error, after the pending call has been cancelled.
    template <class... Args, class... Values>
    requires(sizeof...(Values) > 0) bool set_timeout(engine::callback<Args...> in_func, double in_delay,
                                                     Values&&... in_values) {
        if (!in_func) return false;
        clear_timeout();
        if constexpr (sizeof...(Values) > MAX_PARAMS) {
            throw std::length_error("[timeout obj] Too many params!(max is 10)");
        } else {
            static_assert(sizeof...(Values) == sizeof...(Args), "the call takes exactly the values given");
            engine::object* const owner = in_func.owner();
            id_ = static_cast<std::int64_t>(engine::set_timeout(
                engine::callback<>(owner,
                                   [call = std::move(in_func),
                                    values = std::tuple<std::decay_t<Args>...>(std::forward<Values>(in_values)...)] {
                                       std::apply([&call](const auto&... in_args) { call(in_args...); }, values);
                                   }),
                in_delay));
            return true;
        }
    }

    /// False when nothing was asked for since the last clearing.
    bool clear_timeout() {
        if (id_ == NO_TIMEOUT) return false;
        engine::clear_timer(static_cast<engine::timer_id>(id_));
        id_ = NO_TIMEOUT;
        return true;
    }

    /// Cancels as clear_timeout does, and always answers true.
    bool clear() {
        clear_timeout();
        return true;
    }

private:
    friend struct drive::tutorial_lookup;

    static constexpr std::size_t MAX_PARAMS = 10;
    /// The mark of an object that holds no call.
    static constexpr std::int64_t NO_TIMEOUT = -1;

    std::int64_t id_ = NO_TIMEOUT;
};

} // namespace packbound
