/*
 * Tests the padding of one number, the layout of a whole record, the shape of a stamp from the
 * live clock, and a logger that grows from a stamp. Fixed records are compared with exact text,
 * while the clock's reading is not known beforehand, so the test looks at its length and
 * separators. Static assertions settle at compile time what the two headers may declare and how a
 * record may be built. The header under test comes before the other includes, so it has to compile
 * without their help.
 */
#include "time_stamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <type_traits>
#include <utility>

#include "format_time_stamp.h"

// Stand-ins for the clock layer's names. A qualified name finds a declaration made in the global
// namespace itself before one that the using-directive brings there, so each `::name` below is
// the clock layer's where that is declared, and the stand-in otherwise: a static_assert fails,
// and nothing else does.
namespace clock_layer_probe {
struct Absent {};
struct SYSTEMTIME {};
using ClockReader = Absent;
// The ellipsis accepts whatever arguments the probes below pass. These functions need no body,
// since decltype never evaluates the call.
Absent GetLocalTime(...);
Absent local_reading_from(...);
Absent local_reading_of(...);
}  // namespace clock_layer_probe
using namespace clock_layer_probe;

// nullptr converts to a pointer parameter, so a declared GetLocalTime still makes a valid call,
// whose type is then not Absent.
static_assert(std::is_same_v<decltype(::GetLocalTime(nullptr)), Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet GetLocalTime is declared");
static_assert(std::is_same_v<decltype(::local_reading_from(nullptr)), Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet local_reading_from is declared");
static_assert(std::is_same_v<decltype(::local_reading_of(std::time_t{}, 0L)), Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet local_reading_of is declared");
static_assert(std::is_same_v<::SYSTEMTIME, clock_layer_probe::SYSTEMTIME> &&
                  std::is_same_v<::ClockReader, Absent>,
              "time_stamp.h and format_time_stamp.h must give their includer nothing of the clock "
              "layer, yet its record is declared");

namespace {

static_assert(std::is_same_v<Logger, std::string>, "a logger is the string type itself");

// Whether `CalendarFields{Fields...}` compiles.
template <typename Void, typename... Fields>
struct BracedFrom : std::false_type {};
// Chosen only where the braces are well formed: void_t then yields the void that callers pass
// first. Otherwise substitution fails without an error and the primary template answers false.
template <typename... Fields>
struct BracedFrom<std::void_t<decltype(CalendarFields{std::declval<Fields>()...})>, Fields...>
    : std::true_type {};

TEST(TimeStampTest, FieldsAreGivenByNameInTheRecordsOrderOnly) {
  static_assert(BracedFrom<void, Year, Month, Day, Hour, Minute, Second>::value);
  // The field types are distinct, so a Month offered where the record holds its Year does not
  // convert.
  static_assert(!BracedFrom<void, Month, Day, Year, Hour, Minute, Second>::value,
                "fields in the printed order must not compile");
  static_assert(!BracedFrom<void, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                            std::uint16_t, std::uint16_t>::value,
                "six bare numbers must not compile");

  // Unset date fields print as 1 and unset time fields as 0.
  EXPECT_EQ(format_time_stamp(CalendarFields{}), "01/01/01 00:00:00 ");
  CalendarFields year_alone;
  year_alone.year = Year{2012};
  EXPECT_EQ(format_time_stamp(year_alone), "01/01/2012 00:00:00 ");
  EXPECT_EQ(format_time_stamp({Year{2012}, Month{7}}), "07/01/2012 00:00:00 ");
}

TEST(TimeStampTest, FormatsMonthDayYearAndTwentyFourHourTime) {
  struct Case {
    CalendarFields fields;
    std::string stamp;
  };
  // The year has the same minimum of two characters as the other fields, not four: 5 gives 05, 999
  // stays 999 and 12345 keeps its five digits.
  const Case cases[] = {
      {{Year{2012}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}}, "07/05/2012 09:04:03 "},
      {{Year{2013}, Month{1}, Day{1}, Hour{0}, Minute{0}, Second{0}}, "01/01/2013 00:00:00 "},
      {{Year{2013}, Month{1}, Day{2}, Hour{3}, Minute{4}, Second{5}}, "01/02/2013 03:04:05 "},
      {{Year{2012}, Month{12}, Day{31}, Hour{23}, Minute{59}, Second{59}}, "12/31/2012 23:59:59 "},
      {{Year{2020}, Month{2}, Day{29}, Hour{14}, Minute{4}, Second{9}}, "02/29/2020 14:04:09 "},
      {{Year{2012}, Month{7}, Day{5}, Hour{23}, Minute{0}, Second{0}}, "07/05/2012 23:00:00 "},
      {{Year{12345}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}}, "07/05/12345 09:04:03 "},
      {{Year{999}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}}, "07/05/999 09:04:03 "},
      {{Year{5}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}}, "07/05/05 09:04:03 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    EXPECT_EQ(format_time_stamp(c.fields), c.stamp);
  }
}

TEST(TimeStampTest, ClockStampIsTwentyCharactersEndingInASpace) {
  const std::string stamp = time_stamp();
  // With a four-digit year there are 14 digits, two slashes, two colons and two spaces, 20 in all.
  // A wrong size ends the test here, because back() needs a nonempty string and substr throws for
  // a start past the end.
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
  // 65535 is the largest value the parameter's type holds.
  const Case cases[] = {{0, "00"},  {7, "07"},    {9, "09"},      {10, "10"},
                        {59, "59"}, {100, "100"}, {2012, "2012"}, {65535, "65535"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(to_padded_text(c.value), c.text);
  }
}

TEST(ToPaddedTextTest, LeavesStandardOutputFormattingAlone) {
  // A fill set on a stream lasts until it is changed, so a '0' left on std::cout would show in
  // later padded output.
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
  logger = format_time_stamp({Year{2012}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}});
  logger.append("This is a message");
  EXPECT_EQ(logger, "07/05/2012 09:04:03 This is a message");
  // The stamp's 20 characters, its closing space included, and the message's 17; append adds no
  // separator.
  EXPECT_EQ(logger.size(), 37U);

  logger.append("");
  EXPECT_EQ(logger.size(), 37U);
}

}  // namespace
