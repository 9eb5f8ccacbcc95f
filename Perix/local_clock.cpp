#include "local_clock.h"

#if !defined(_WIN32)

#include <time.h>  // NOLINT(modernize-deprecated-headers): clock_gettime, localtime_r, tzset

#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <system_error>

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 65535;  // the largest that the record's 16-bit year holds

std::uint16_t field(int value) { return static_cast<std::uint16_t>(value); }

}  // namespace

SYSTEMTIME local_reading_of(std::time_t seconds, long nanoseconds) {
  // localtime_r need not look at TZ again by itself; tzset makes it honour the current one.
  tzset();
  std::tm local{};
  // tm_year counts from 1900 in an int; the comparison is made in long long, where no year wraps.
  if (localtime_r(&seconds, &local) == nullptr || local.tm_year + 1900LL < kFirstYear ||
      local.tm_year + 1900LL > kLastYear) {
    throw std::range_error("the local time is outside the years that the clock record holds");
  }
  SYSTEMTIME reading{};
  reading.wYear = field(local.tm_year + 1900);
  reading.wMonth = field(local.tm_mon + 1);
  reading.wDayOfWeek = field(local.tm_wday);
  reading.wDay = field(local.tm_mday);
  reading.wHour = field(local.tm_hour);
  reading.wMinute = field(local.tm_min);
  reading.wSecond = field(local.tm_sec);
  reading.wMilliseconds = field(static_cast<int>(nanoseconds / 1000000));
  return reading;
}

SYSTEMTIME local_reading_from(ClockReader read_clock) {
  // The seconds as time_t and the fraction apart: a count of nanoseconds in 64 bits, as
  // libstdc++'s std::chrono::system_clock keeps it (libc++'s counts microseconds), wraps outside
  // 1677 to 2262.
  timespec now{};
  if (read_clock(CLOCK_REALTIME, &now) != 0) {
    throw std::system_error(errno, std::generic_category(), "the clock cannot be read");
  }
  return local_reading_of(now.tv_sec, now.tv_nsec);
}

void GetLocalTime(SYSTEMTIME* reading) { *reading = local_reading_from(clock_gettime); }

#endif
