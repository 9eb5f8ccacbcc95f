// The local clock as calendar fields: Windows' own GetLocalTime where it exists, and a small
// stand-in with the same record and call everywhere else. Only this file and local_clock.cpp
// choose between the two.
#pragma once

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#else

// clock_gettime, clockid_t and CLOCK_REALTIME are POSIX's, declared in <time.h> with the
// ::timespec that they take; <ctime> declares std::timespec (since C++17) but none of them.
#include <time.h>  // NOLINT(modernize-deprecated-headers)

#include <cstdint>
#include <ctime>

// One reading of the local date and time, field by field as Windows gives it.
struct SYSTEMTIME {
  std::uint16_t wYear;       // full year, such as 2012
  std::uint16_t wMonth;      // 1 to 12
  std::uint16_t wDayOfWeek;  // 0 (Sunday) to 6
  std::uint16_t wDay;        // 1 to 31
  std::uint16_t wHour;       // 0 to 23
  std::uint16_t wMinute;     // 0 to 59
  std::uint16_t wSecond;     // 0 to 60 (a leap second)
  std::uint16_t wMilliseconds;
};

// Fills `reading` with the current local time (not UTC), all fields from one reading of the
// clock. Like the Windows call it has no failure result: where it cannot give a reading, it throws
// as local_reading_from does.
void GetLocalTime(SYSTEMTIME* reading);

// Reads a clock as clock_gettime does: 0 with the time, or -1 with errno set.
using ClockReader = int (*)(clockid_t clock, timespec* now);

// GetLocalTime's reading, taken from CLOCK_REALTIME with `read_clock` (clock_gettime there).
// Throws std::system_error with errno's code where the clock cannot be read, and as
// local_reading_of does.
[[nodiscard]] SYSTEMTIME local_reading_from(ClockReader read_clock);

// The local time (in the zone that TZ names, or the system's) of the moment `seconds` since
// 1970-01-01 00:00:00 UTC plus `nanoseconds` (0 to 999999999). Throws std::range_error for a
// moment whose local year is outside 1 to 65535, which the record cannot hold, rather than give
// a wrong date.
[[nodiscard]] SYSTEMTIME local_reading_of(std::time_t seconds, long nanoseconds);

#endif
