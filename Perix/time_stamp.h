// The string-like Logger and the local time stamp that starts it.
#pragma once

#include <cstdint>
#include <string>

// A logger is a string: every string operation works on it unchanged.
using Logger = std::string;

// The decimal text of `value`, zero-filled on the left to at least two characters. It takes a
// reference to const, as its published interface does; by value, the usual way for a number,
// would take every argument that this takes.
[[nodiscard]] std::string to_padded_text(const std::uint16_t& value);

// The time stamp of one fresh reading of the local clock.
[[nodiscard]] std::string time_stamp();
