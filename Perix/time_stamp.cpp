#include "time_stamp.h"

#include <iomanip>
#include <new>
#include <sstream>

#include "format_time_stamp.h"
#include "local_clock.h"

std::string to_padded_text(const std::uint16_t& value) {
  // A stream of its own, so the fill and width never reach std::cout or another call.
  std::ostringstream text;
  text << std::setfill('0');
  text.width(2);
  text << value;
  // A string stream fails only when its buffer cannot grow, and its inserters then set badbit
  // instead of letting std::bad_alloc out; that is reported as the allocation failure it is,
  // instead of as a cut text.
  if (!text) {
    // Reached only where the stream's buffer allocates for two characters, as MSVC's does; those
    // of libstdc++ and libc++ are strings, which hold them inline. Hence out of the line count.
    throw std::bad_alloc();  // GCOVR_EXCL_LINE
  }
  return text.str();
}

namespace {

template <typename Field>
std::string padded(Field field) {
  return to_padded_text(static_cast<std::uint16_t>(field));
}

}  // namespace

std::string format_time_stamp(const CalendarFields& fields) {
  std::string stamp = padded(fields.month) + "/";
  stamp.append(padded(fields.day) + "/");
  stamp.append(padded(fields.year) + " ");
  stamp.append(padded(fields.hour) + ":");
  stamp.append(padded(fields.minute) + ":");
  stamp.append(padded(fields.second) + " ");
  return stamp;
}

std::string time_stamp() {
  SYSTEMTIME reading{};
  GetLocalTime(&reading);
  // The day of the week and the milliseconds are never shown.
  return format_time_stamp({Year{reading.wYear}, Month{reading.wMonth}, Day{reading.wDay},
                            Hour{reading.wHour}, Minute{reading.wMinute}, Second{reading.wSecond}});
}
