/*
 * Answers the time from several sources and splits Unix times into calendar dates. `get_timer` and
 * `wall_clock_ms` pass on what the loop reports, while `elapsed_ms` and `thread_cpu_ms` read a
 * system clock at each call.
 */
#include "engine/runtime/clock.h"

#include "engine/runtime/loop.h"
#include "engine/runtime/numbers.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Taken as the program loads.
const auto program_start = std::chrono::steady_clock::now();

date split(double in_unix_ms, std::tm* (*in_calendar)(const std::time_t*, std::tm*)) {
    // Rounds down, not towards zero, so that -1 ms falls in the second before 1970.
    const std::time_t seconds = to_int64(std::floor(in_unix_ms / 1000));
    std::tm parts{};
    if (!in_calendar(&seconds, &parts)) return {};
    // `std::tm` counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

} // namespace

double get_timer() { return loop::getInstance().time_ms(); }

double elapsed_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - program_start).count();
}

double wall_clock_ms() { return loop::getInstance().wall_clock_ms(); }

double thread_cpu_ms() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

date local_date(double in_unix_ms) { return split(in_unix_ms, localtime_r); }

date utc_date(double in_unix_ms) { return split(in_unix_ms, gmtime_r); }

} // namespace engine
