// The time stamp's text for calendar fields given to it: time_stamp() without the clock, for the
// tests and the benchmarks. Like time_stamp.h it gives its includer nothing of the clock layer
// (local_clock.h): neither the clock's record nor its calls.
#pragma once

#include <cstdint>
#include <string>

// Each field a type of its own, as std::byte is one for a byte, so that fields given in another
// order, such as the printed month-first one, do not compile: `Month{7}`, `Year{2012}`.
enum class Year : std::uint16_t {};    // full year, such as 2012
enum class Month : std::uint16_t {};   // 1 to 12
enum class Day : std::uint16_t {};     // 1 to 31
enum class Hour : std::uint16_t {};    // 0 to 23
enum class Minute : std::uint16_t {};  // 0 to 59
enum class Second : std::uint16_t {};  // 0 to 60 (a leap second)

// The six fields of one clock reading that a time stamp shows, in the clock record's meanings:
// `CalendarFields{Year{2012}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}}`. A field left out
// is that of midnight on 1 January of the year 1, so that every field has a value.
struct CalendarFields {
  Year year{1};
  Month month{1};
  Day day{1};
  Hour hour{0};
  Minute minute{0};
  Second second{0};
};

// "MM/DD/YYYY hh:mm:ss " for `fields`: 24-hour clock, one trailing space, the year in as many
// digits as it has (two at least: year 999 is "999", year 12345 "12345").
[[nodiscard]] std::string format_time_stamp(const CalendarFields& fields);
