/*
 * Turns durations in seconds into unit texts, and dates in milliseconds into local calendar days.
 * Durations pass through split, and their numbers are padded by num_to_str before the language's
 * unit text is added. Date comparisons go through day_number, so the time of day plays no part in
 * them.
 */
#include "game/logic/util/util_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/runtime/clock.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::util {
namespace {

int whole(double in_sec, int in_unit) { return engine::to_int(in_sec / in_unit); }

// Each unit divides what the next larger one leaves over: 93784 seconds give 1 day, 2 hours, 3
// minutes and 4 seconds.
time_data split(double in_sec) {
    return time_data(whole(in_sec, util_time::DAY), whole(std::fmod(in_sec, util_time::DAY), util_time::HOUR),
                     whole(std::fmod(in_sec, util_time::HOUR), util_time::MIN),
                     whole(std::fmod(in_sec, util_time::MIN), util_time::SEC));
}

std::string with_unit(double in_count, int in_unit_text, bool in_two_digits = true) {
    return (in_two_digits ? util_time::num_to_str(in_count) : to_text(in_count)) + lang_text(in_unit_text);
}

/// The local calendar day, counted from 1970.
int day_number(double in_date) {
    const engine::date local = engine::local_date(in_date);
    // Built from the local date fields alone, so differences count calendar days correctly across
    // month ends and clock changes.
    const std::chrono::sys_days day = std::chrono::year(local.year) / local.month / local.day;
    return static_cast<int>(day.time_since_epoch().count());
}

} // namespace

std::optional<time_data> util_time::time_to_str(double in_sec) {
    if (in_sec < SEC) return std::nullopt;
    return split(in_sec);
}

std::string util_time::num_to_str(double in_num) {
    if (in_num < 0) return {};
    return (in_num > 9 ? "" : "0") + to_text(in_num);
}

std::string util_time::time_to_str_brief(double in_sec) {
    if (in_sec < 0) return {};
    // The largest unit is tested first, since a day would also pass the hour and minute tests.
    if (in_sec >= DAY) return time_to_str_brief_day_hour(in_sec, true);
    if (in_sec >= HOUR) return time_to_str_brief_hour_min(in_sec);
    if (in_sec >= MIN) return time_to_str_brief_min_sec(in_sec);
    return with_unit(engine::round(in_sec), lang_enum::TXT_TIME_SEC_BRIEF);
}

std::string util_time::time_to_str_brief_day_hour(double in_sec, bool in_use_offset_digit) {
    if (in_sec < 0) return {};
    const time_data time = split(in_sec);
    // Under an hour only the minutes are shown, so 30 seconds read as zero minutes.
    if (time.day() == 0 && time.hour() == 0)
        return with_unit(time.min(), lang_enum::TXT_TIME_MIN_BRIEF, in_use_offset_digit);
    const std::string days = with_unit(time.day(), lang_enum::TXT_TIME_DAY_BRIEF, in_use_offset_digit);
    const std::string hours = with_unit(time.hour(), lang_enum::TXT_TIME_HOUR_BRIEF, in_use_offset_digit);
    // A unit of zero is left out: 86400 gives the day alone, 7200 the hours alone.
    if (time.day() == 0) return hours;
    return time.hour() == 0 ? days : days + " " + hours;
}

std::string util_time::time_to_str_brief_hour_min(double in_sec) {
    if (in_sec < 0) return {};
    // Hours are taken from the whole duration, not from split, which would drop full days: 90000
    // seconds read as 25 hours and 00 minutes.
    return with_unit(whole(in_sec, HOUR), lang_enum::TXT_TIME_HOUR_BRIEF) + " " +
           with_unit(split(in_sec).min(), lang_enum::TXT_TIME_MIN_BRIEF);
}

std::string util_time::time_to_str_brief_min_sec(double in_sec) {
    // Minutes likewise run past 59: 3600 seconds read as 60 minutes and 00 seconds.
    if (in_sec < 0) return {};
    return with_unit(whole(in_sec, MIN), lang_enum::TXT_TIME_MIN_BRIEF) + " " +
           with_unit(split(in_sec).sec(), lang_enum::TXT_TIME_SEC_BRIEF);
}

std::string util_time::time_to_str_num(double in_sec) {
    const std::optional<time_data> time = time_to_str(in_sec);
    if (!time) return {};
    // The day is the fourth value although it stands first; without days the text has no "{3}" and
    // the value goes unused.
    return fill_text(time->day() > 0 ? "{3}d{0}:{1}:{2}" : "{0}:{1}:{2}", num_to_str(time->hour()),
                     num_to_str(time->min()), num_to_str(time->sec()), time->day());
}

// One minute before midnight lies on an earlier date than one minute after it.
bool util_time::is_prev_date(double in_src, double in_dest) { return day_number(in_src) < day_number(in_dest); }

std::string util_time::convert_to_str(double in_date) {
    const engine::date local = engine::local_date(in_date);
    return to_text(local.year) + num_to_str(local.month) + num_to_str(local.day);
}

double util_time::calc_interval(double in_src, double in_dest) {
    // The same day gives 1 and the next day 2; the maximum holds earlier destinations at 0.
    return std::max(0, day_number(in_dest) - day_number(in_src) + 1);
}

} // namespace packbound::logic::util
