// The time stamp's text for calendar fields given to it: time_stamp() without the clock, for the
// tests and the benchmarks. Like time_stamp.h it gives its includer nothing of the clock layer
// (local_clock.h): neither the clock's record nor its calls.
#pragma once

#include <cstdint>
#include <string>

// The six fields of one clock reading that a time stamp shows, in the clock record's meanings.
struct CalendarFields {
  std::uint16_t year;    // full year, such as 2012
  std::uint16_t month;   // 1 to 12
  std::uint16_t day;     // 1 to 31
  std::uint16_t hour;    // 0 to 23
  std::uint16_t minute;  // 0 to 59
  std::uint16_t second;  // 0 to 60 (a leap second)
};

// "MM/DD/YYYY hh:mm:ss " for `fields`: 24-hour clock, one trailing space, the year in as many
// digits as it has (two at least: year 999 is "999", year 12345 "12345").
[[nodiscard]] std::string format_time_stamp(const CalendarFields& fields);
