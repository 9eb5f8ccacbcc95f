#include "local_clock.h"

#if !defined(_WIN32)

#include <chrono>
#include <ctime>

void GetLocalTime(SYSTEMTIME* reading) {
  using std::chrono::duration_cast;
  using std::chrono::floor;
  using std::chrono::milliseconds;
  using std::chrono::seconds;

  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto whole_seconds = floor<seconds>(since_epoch);
  const auto now = static_cast<std::time_t>(whole_seconds.count());

  // localtime_r need not look at TZ again by itself; tzset makes it honour the current one.
  tzset();
  std::tm local{};
  localtime_r(&now, &local);

  reading->wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
  reading->wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
  reading->wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
  reading->wDay = static_cast<std::uint16_t>(local.tm_mday);
  reading->wHour = static_cast<std::uint16_t>(local.tm_hour);
  reading->wMinute = static_cast<std::uint16_t>(local.tm_min);
  reading->wSecond = static_cast<std::uint16_t>(local.tm_sec);
  reading->wMilliseconds =
      static_cast<std::uint16_t>(duration_cast<milliseconds>(since_epoch - whole_seconds).count());
}

#endif
