#pragma once

#include <optional>
#include <string>

namespace packbound::logic::util {

/// A duration split into whole days, hours, minutes and seconds; made whole, read only.
class time_data {
public:
    time_data(int in_day, int in_hour, int in_min, int in_sec)
        : day_(in_day), hour_(in_hour), min_(in_min), sec_(in_sec) {}

    int day() const { return day_; }
    int hour() const { return hour_; }
    int min() const { return min_; }
    int sec() const { return sec_; }

private:
    int day_;
    int hour_;
    int min_;
    int sec_;
};

/// Durations in seconds, and dates in milliseconds since 1970, as numbers and display texts: static functions of a
/// class that is never made.
class util_time {
public:
    util_time() = delete;

    static constexpr int SEC = 1;
    static constexpr int MIN = 60;
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 86400;

    /// Nothing below one second.
    static std::optional<time_data> time_to_str(double in_sec);
    /// At least two digits; empty for a negative number.
    static std::string num_to_str(double in_num);

    /// The two largest units: "01d 02h", "02h 03m", "03m 04s" or "07s". All four are empty for a negative duration.
    static std::string time_to_str_brief(double in_sec);
    static std::string time_to_str_brief_day_hour(double in_sec, bool in_use_offset_digit);
    static std::string time_to_str_brief_hour_min(double in_sec);
    static std::string time_to_str_brief_min_sec(double in_sec);

    /// The clock form, "02:03:04" or "1d02:03:04"; empty below one second.
    static std::string time_to_str_num(double in_sec);

    /// Whether the source's local calendar day lies before the destination's.
    static bool is_prev_date(double in_src, double in_dest);
    /// The local date as digits, such as "20260307".
    static std::string convert_to_str(double in_date);
    /// The calendar days from the source to the destination, both counted; 0 when the destination is earlier.
    static double calc_interval(double in_src, double in_dest);
};

} // namespace packbound::logic::util

namespace packbound {
using logic::util::time_data;
using logic::util::util_time;
} // namespace packbound
