#include "time_stamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <type_traits>

#include "format_time_stamp.h"
#include "local_clock.h"

namespace {

static_assert(std::is_same_v<Logger, std::string>, "a logger is the string type itself");

SYSTEMTIME reading_of(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                      std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                      std::uint16_t milliseconds = 0, std::uint16_t day_of_week = 0) {
  SYSTEMTIME reading{};
  reading.wYear = year;
  reading.wMonth = month;
  reading.wDayOfWeek = day_of_week;
  reading.wDay = day;
  reading.wHour = hour;
  reading.wMinute = minute;
  reading.wSecond = second;
  reading.wMilliseconds = milliseconds;
  return reading;
}

TEST(TimeStampTest, FormatsMonthDayYearAndTwentyFourHourTime) {
  struct Case {
    SYSTEMTIME reading{};
    std::string stamp;
  };
  const Case cases[] = {
      {reading_of(2012, 7, 5, 9, 4, 3), "07/05/2012 09:04:03 "},
      {reading_of(2013, 1, 1, 0, 0, 0), "01/01/2013 00:00:00 "},
      {reading_of(2013, 1, 2, 3, 4, 5), "01/02/2013 03:04:05 "},
      {reading_of(2012, 12, 31, 23, 59, 59), "12/31/2012 23:59:59 "},
      {reading_of(2020, 2, 29, 14, 4, 9), "02/29/2020 14:04:09 "},
      {reading_of(2012, 7, 5, 23, 0, 0), "07/05/2012 23:00:00 "},
      {reading_of(12345, 7, 5, 9, 4, 3), "07/05/12345 09:04:03 "},
      {reading_of(999, 7, 5, 9, 4, 3), "07/05/999 09:04:03 "},
      {reading_of(5, 7, 5, 9, 4, 3), "07/05/05 09:04:03 "},
      // Milliseconds and the day of the week never show.
      {reading_of(2012, 7, 5, 9, 4, 3, 999, 4), "07/05/2012 09:04:03 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    EXPECT_EQ(format_time_stamp(c.reading), c.stamp);
  }
}

TEST(TimeStampTest, ReadingsWithinOneSecondGiveEqualStamps) {
  EXPECT_EQ(format_time_stamp(reading_of(2012, 7, 5, 9, 4, 3, 0, 4)),
            format_time_stamp(reading_of(2012, 7, 5, 9, 4, 3, 999, 4)));
}

TEST(TimeStampTest, ClockStampIsTwentyCharactersEndingInASpace) {
  const std::string stamp = time_stamp();
  ASSERT_EQ(stamp.size(), 20U);
  EXPECT_EQ(stamp.back(), ' ');
  EXPECT_EQ(stamp.substr(2, 1) + stamp.substr(5, 1) + stamp.substr(13, 1) + stamp.substr(16, 1),
            "//::");
}

TEST(ToPaddedTextTest, FillsToTwoDigitsAndNeverCuts) {
  struct Case {
    std::uint16_t value{};
    std::string text;
  };
  const Case cases[] = {{0, "00"},  {7, "07"},    {9, "09"},      {10, "10"},
                        {59, "59"}, {100, "100"}, {2012, "2012"}, {65535, "65535"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(to_padded_text(c.value), c.text);
  }
}

TEST(ToPaddedTextTest, LeavesStandardOutputFormattingAlone) {
  const char fill = std::cout.fill();
  const std::streamsize width = std::cout.width();
  const std::ios_base::fmtflags flags = std::cout.flags();
  static_cast<void>(to_padded_text(7));
  EXPECT_EQ(std::cout.fill(), fill);
  EXPECT_EQ(std::cout.width(), width);
  EXPECT_EQ(std::cout.flags(), flags);
}

TEST(LoggerTest, AppendingAddsTheMessageRightAfterTheStamp) {
  Logger logger;
  logger = format_time_stamp(reading_of(2012, 7, 5, 9, 4, 3));
  logger.append("This is a message");
  EXPECT_EQ(logger, "07/05/2012 09:04:03 This is a message");
  EXPECT_EQ(logger.size(), 37U);

  logger.append("");
  EXPECT_EQ(logger.size(), 37U);
}

}  // namespace
