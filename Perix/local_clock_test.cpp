// The stand-in for the Windows clock service: the conversion over the whole range of the record,
// in two time zones, and the live reading checked against the clock it reads.
#include "local_clock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Sets TZ for the test's lifetime, then puts back what was there. It does not call tzset: the
// clock must notice a change of TZ by itself.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
      previous_ = old;
    }
    setenv("TZ", zone, 1);
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ScopedTimeZone(ScopedTimeZone&&) = delete;
  ScopedTimeZone& operator=(ScopedTimeZone&&) = delete;

 private:
  std::optional<std::string> previous_;
};

// Every field, so that a failed comparison shows them all.
std::string fields_of(const SYSTEMTIME& r) {
  return std::to_string(r.wYear) + "-" + std::to_string(r.wMonth) + "-" + std::to_string(r.wDay) +
         " " + std::to_string(r.wHour) + ":" + std::to_string(r.wMinute) + ":" +
         std::to_string(r.wSecond) + "." + std::to_string(r.wMilliseconds) + " day " +
         std::to_string(r.wDayOfWeek);
}

std::string fields_of(const std::tm& local, long nanoseconds) {
  SYSTEMTIME r{};
  r.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
  r.wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
  r.wDay = static_cast<std::uint16_t>(local.tm_mday);
  r.wHour = static_cast<std::uint16_t>(local.tm_hour);
  r.wMinute = static_cast<std::uint16_t>(local.tm_min);
  r.wSecond = static_cast<std::uint16_t>(local.tm_sec);
  r.wMilliseconds = static_cast<std::uint16_t>(nanoseconds / 1000000);
  r.wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
  return fields_of(r);
}

TEST(LocalClockTest, ConvertsEveryMomentThatTheRecordHolds) {
  struct Case {
    const char* zone;
    std::time_t seconds;
    long nanoseconds;
    const char* fields;
  };
  // Two zones: UTC, and five and a half hours east of it.
  const Case cases[] = {
      {"UTC0", -11644473600, 0, "1601-1-1 0:0:0.0 day 1"},
      {"XYZ-5:30", -11644473600, 0, "1601-1-1 5:30:0.0 day 1"},
      {"UTC0", 0, 0, "1970-1-1 0:0:0.0 day 4"},
      {"UTC0", 1341479043, 999999999, "2012-7-5 9:4:3.999 day 4"},
      {"XYZ-5:30", 1341479043, 1000000, "2012-7-5 14:34:3.1 day 4"},
      // Past 11 April 2262, where a 64-bit count of nanoseconds ends.
      {"UTC0", 10413792000, 0, "2300-1-1 0:0:0.0 day 1"},
      {"XYZ-5:30", 253402300800, 0, "10000-1-1 5:30:0.0 day 6"},
      {"UTC0", 910670515199, 0, "30827-12-31 23:59:59.0 day 5"},
      {"XYZ-5:30", 910670515199, 0, "30828-1-1 5:29:59.0 day 6"},
      {"UTC0", 2005949145599, 0, "65535-12-31 23:59:59.0 day 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.seconds));
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(fields_of(local_reading_of(c.seconds, c.nanoseconds)), c.fields);
  }
}

TEST(LocalClockTest, RefusesAMomentThatTheRecordCannotHold) {
  const ScopedTimeZone zone("UTC0");
  const std::time_t cases[] = {
      2005949145600,                            // 1 January 65536
      -62135596801,                             // 31 December of 1 BC
      std::numeric_limits<std::time_t>::max(),  // past any year that localtime_r gives
      std::numeric_limits<std::time_t>::min(),
  };
  for (const std::time_t seconds : cases) {
    SCOPED_TRACE(seconds);
    EXPECT_THROW(static_cast<void>(local_reading_of(seconds, 0)), std::range_error)
        << "a moment whose local year the clock record cannot hold must be refused";
  }
}

// Stands in for clock_gettime where the moment does not fit in time_t.
std::optional<clockid_t> clock_asked_for;
int overflowing_clock(clockid_t clock, timespec* /*now*/) {
  clock_asked_for = clock;
  errno = EOVERFLOW;
  return -1;
}

TEST(LocalClockTest, ReportsAClockThatCannotBeRead) {
  try {
    static_cast<void>(local_reading_from(overflowing_clock));
    ADD_FAILURE() << "no exception";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::error_code(EOVERFLOW, std::generic_category()));
    EXPECT_NE(std::string(error.what()).find("the clock cannot be read"), std::string::npos);
  }
  EXPECT_EQ(clock_asked_for, std::optional<clockid_t>(CLOCK_REALTIME));
}

// The reading must be the local time of a moment between two readings of the same clock taken
// around it; where both fall in one second, its milliseconds lie between theirs.
void expect_local_time_of_the_moment() {
  timespec before{};
  timespec after{};
  SYSTEMTIME reading{};
  clock_gettime(CLOCK_REALTIME, &before);
  GetLocalTime(&reading);
  clock_gettime(CLOCK_REALTIME, &after);

  std::tm local_before{};
  std::tm local_after{};
  localtime_r(&before.tv_sec, &local_before);
  localtime_r(&after.tv_sec, &local_after);
  const std::string got = fields_of(reading);
  if (before.tv_sec == after.tv_sec) {
    const std::string lowest = fields_of(local_before, before.tv_nsec);
    const std::string highest = fields_of(local_before, after.tv_nsec);
    EXPECT_TRUE(reading.wMilliseconds >= before.tv_nsec / 1000000 &&
                reading.wMilliseconds <= after.tv_nsec / 1000000)
        << got << " is not between " << lowest << " and " << highest;
    EXPECT_EQ(fields_of(local_before, reading.wMilliseconds * 1000000L), got);
  } else {
    EXPECT_TRUE(got == fields_of(local_before, reading.wMilliseconds * 1000000L) ||
                got == fields_of(local_after, reading.wMilliseconds * 1000000L))
        << got;
  }
}

TEST(LocalClockTest, ReadsTheLocalTimeOfTheMoment) {
  for (const char* zone : {"UTC0", "XYZ-5:30"}) {
    SCOPED_TRACE(zone);
    const ScopedTimeZone scoped(zone);
    expect_local_time_of_the_moment();
  }
}

}  // namespace
