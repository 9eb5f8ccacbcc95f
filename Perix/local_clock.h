// The local clock as calendar fields: Windows' own GetLocalTime where it exists, and a small
// stand-in with the same record and call everywhere else. The one place that knows the platform.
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

#include <cstdint>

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
// clock. Like the Windows call, it has no failure result.
void GetLocalTime(SYSTEMTIME* reading);

#endif
