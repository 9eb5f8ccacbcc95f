/*
 * Checks the text of the time stamp and that its headers keep the clock layer to themselves. The
 * second check happens in the compiler: overload resolution and name lookup show whether a clock
 * name has come in through the includes. At run time, fixed fields go through format_time_stamp
 * and are compared as whole strings, while the live time_stamp is held only to its length and
 * separators, since its digits change.
 */
#include "time_stamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <type_traits>

#include "format_time_stamp.h"

// Stand-ins for the clock layer's names, found beside the real ones where those are declared:
// a real call then takes the calls below, and its static_assert fails; a real type makes the
// name ambiguous, and the build stops there.
namespace clock_layer_probe {
struct Absent {};
struct SYSTEMTIME {};
using ClockReader = Absent;
Absent GetLocalTime(...);
Absent local_reading_from(...);
Absent local_reading_of(...);
}  // namespace clock_layer_probe
using namespace clock_layer_probe;

static_assert(std::is_same_v<decltype(GetLocalTime(nullptr)), Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet GetLocalTime is declared");
static_assert(std::is_same_v<decltype(local_reading_from(nullptr)), Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet local_reading_from is declared");
static_assert(std::is_same_v<decltype(local_reading_of(std::time_t{}, 0L)), Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet local_reading_of is declared");
// The condition holds whenever it compiles; what is checked is that each unqualified name finds a
// single type.
static_assert(std::is_same_v<SYSTEMTIME, clock_layer_probe::SYSTEMTIME> &&
              std::is_same_v<ClockReader, Absent>);

namespace {

static_assert(std::is_same_v<Logger, std::string>, "a logger is the string type itself");

// Takes the year first, as time_stamp fills CalendarFields, although the stamp prints the month
// first.
CalendarFields fields_of(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                         std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
  return {year, month, day, hour, minute, second};
}

TEST(TimeStampTest, FormatsMonthDayYearAndTwentyFourHourTime) {
  struct Case {
    CalendarFields fields{};
    std::string stamp;
  };
  // Two is a least width, not a fixed one: year 12345 stays five digits, 999 stays three and 5
  // becomes 05.
  const Case cases[] = {
      {fields_of(2012, 7, 5, 9, 4, 3), "07/05/2012 09:04:03 "},
      {fields_of(2013, 1, 1, 0, 0, 0), "01/01/2013 00:00:00 "},
      {fields_of(2013, 1, 2, 3, 4, 5), "01/02/2013 03:04:05 "},
      {fields_of(2012, 12, 31, 23, 59, 59), "12/31/2012 23:59:59 "},
      {fields_of(2020, 2, 29, 14, 4, 9), "02/29/2020 14:04:09 "},
      {fields_of(2012, 7, 5, 23, 0, 0), "07/05/2012 23:00:00 "},
      {fields_of(12345, 7, 5, 9, 4, 3), "07/05/12345 09:04:03 "},
      {fields_of(999, 7, 5, 9, 4, 3), "07/05/999 09:04:03 "},
      {fields_of(5, 7, 5, 9, 4, 3), "07/05/05 09:04:03 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    EXPECT_EQ(format_time_stamp(c.fields), c.stamp);
  }
}

TEST(TimeStampTest, ClockStampIsTwentyCharactersEndingInASpace) {
  const std::string stamp = time_stamp();
  // Holds for a year of four digits: 11 characters of date with its space, 9 of time with its own.
  // A wrong length must stop the test here, since the offsets below rely on it.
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
  // A stream keeps its fill until it is changed, so a leaked '0' would show in later padded
  // output.
  const char fill = std::cout.fill();
  const std::streamsize width = std::cout.width();
  const std::ios_base::fmtflags flags = std::cout.flags();
  static_cast<void>(to_padded_text(7));
  EXPECT_EQ(std::cout.fill(), fill) << "to_padded_text must leave the fill of std::cout as it was";
  EXPECT_EQ(std::cout.width(), width)
      << "to_padded_text must leave the width of std::cout as it was";
  EXPECT_EQ(std::cout.flags(), flags)
      << "to_padded_text must leave the flags of std::cout as they were";
}

TEST(LoggerTest, AppendingAddsTheMessageRightAfterTheStamp) {
  Logger logger;
  logger = format_time_stamp(fields_of(2012, 7, 5, 9, 4, 3));
  logger.append("This is a message");
  EXPECT_EQ(logger, "07/05/2012 09:04:03 This is a message");
  // 20 characters of stamp and 17 of message.
  EXPECT_EQ(logger.size(), 37U);

  logger.append("");
  EXPECT_EQ(logger.size(), 37U);
}

}  // namespace
