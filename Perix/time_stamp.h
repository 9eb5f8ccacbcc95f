// The string-like Logger and the local time stamp that starts it.
#pragma once

#include <cstdint>
#include <string>

#include "local_clock.h"

// A logger is a string: every string operation works on it unchanged.
using Logger = std::string;

// The decimal text of `value`, zero-filled on the left to at least two characters.
[[nodiscard]] std::string to_padded_text(const std::uint16_t& value);

// "MM/DD/YYYY hh:mm:ss " for `reading`: 24-hour clock, the year written whole, one trailing space.
[[nodiscard]] std::string format_time_stamp(const SYSTEMTIME& reading);

// The time stamp of one fresh reading of the local clock.
[[nodiscard]] std::string time_stamp();
