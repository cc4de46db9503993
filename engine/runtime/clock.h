#pragma once

namespace engine {

// Milliseconds since the program started; the same all through one turn.
double get_timer();

// Milliseconds since the program started, read as it is called: what a stretch of code within one turn takes.
double elapsed_ms();

// Milliseconds since 1970 on the device's clock.
double wall_clock_ms();

// Milliseconds of CPU that the calling thread has used: what work costs, whatever else the machine runs meanwhile.
double thread_cpu_ms();

// A moment as a calendar shows it.
struct date {
    int year = 1970;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int weekday = 4; // 0 is Sunday
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Takes milliseconds since 1970 apart, in the device's time zone or in UTC.
date local_date(double in_unix_ms);
date utc_date(double in_unix_ms);

} // namespace engine
