#include "time_stamp.h"

#include <sstream>

std::string to_padded_text(const std::uint16_t& value) {
  // A stream of its own, so the fill and width never reach std::cout or another call.
  std::ostringstream text;
  // A stream swallows a failure to grow its buffer; let it out instead of returning a cut text.
  text.exceptions(std::ios_base::badbit);
  text.fill('0');
  text.width(2);
  text << value;
  return text.str();
}

std::string format_time_stamp(const SYSTEMTIME& reading) {
  std::string stamp = to_padded_text(reading.wMonth) + "/";
  stamp.append(to_padded_text(reading.wDay) + "/");
  stamp.append(to_padded_text(reading.wYear) + " ");
  stamp.append(to_padded_text(reading.wHour) + ":");
  stamp.append(to_padded_text(reading.wMinute) + ":");
  stamp.append(to_padded_text(reading.wSecond) + " ");
  return stamp;
}

std::string time_stamp() {
  SYSTEMTIME reading{};
  GetLocalTime(&reading);
  return format_time_stamp(reading);
}
