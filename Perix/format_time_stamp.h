// The time stamp's text for a reading of the clock given to it: time_stamp() without the clock,
// for the tests and the benchmarks. It brings in the clock layer (local_clock.h), which the
// Logger's own header keeps out of its users' reach.
#pragma once

#include <string>

#include "local_clock.h"

// "MM/DD/YYYY hh:mm:ss " for `reading`: 24-hour clock, one trailing space, the year in as many
// digits as it has (two at least: year 999 is "999", year 12345 "12345").
[[nodiscard]] std::string format_time_stamp(const SYSTEMTIME& reading);
