// The stand-in for the Windows clock service, checked against the C library's own local time.
#include "local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

std::tm local_time_of(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

bool same_second(const SYSTEMTIME& reading, const std::tm& local) {
  return reading.wYear == local.tm_year + 1900 && reading.wMonth == local.tm_mon + 1 &&
         reading.wDay == local.tm_mday && reading.wDayOfWeek == local.tm_wday &&
         reading.wHour == local.tm_hour && reading.wMinute == local.tm_min &&
         reading.wSecond == local.tm_sec;
}

// Sets TZ for the test's lifetime, then puts back what was there.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      previous_ = old;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ScopedTimeZone(ScopedTimeZone&&) = delete;
  ScopedTimeZone& operator=(ScopedTimeZone&&) = delete;

 private:
  std::optional<std::string> previous_;
};

void expect_local_time_of_the_moment() {
  const std::time_t before = std::time(nullptr);
  SYSTEMTIME reading{};
  GetLocalTime(&reading);
  const std::time_t after = std::time(nullptr);

  EXPECT_TRUE(same_second(reading, local_time_of(before)) ||
              same_second(reading, local_time_of(after)));
  EXPECT_LT(reading.wMilliseconds, 1000);
}

TEST(LocalClockTest, ReadsTheLocalTimeOfTheMoment) {
  expect_local_time_of_the_moment();
  const ScopedTimeZone zone("XYZ-5:30");
  expect_local_time_of_the_moment();
}

int minute_of_day(const SYSTEMTIME& reading) { return reading.wHour * 60 + reading.wMinute; }

TEST(LocalClockTest, FollowsTheTimeZone) {
  SYSTEMTIME universal{};
  SYSTEMTIME east{};
  // Retried in the rare case that a minute ends between the two readings.
  for (int attempt = 0; attempt < 3; ++attempt) {
    {
      const ScopedTimeZone zone("UTC0");
      GetLocalTime(&universal);
    }
    {
      const ScopedTimeZone zone("XYZ-5");
      GetLocalTime(&east);
    }
    if (universal.wMinute == east.wMinute) {
      break;
    }
  }
  EXPECT_EQ((minute_of_day(east) - minute_of_day(universal) + 24 * 60) % (24 * 60), 5 * 60);
}

}  // namespace
