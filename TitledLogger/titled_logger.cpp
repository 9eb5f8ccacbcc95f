#include "titled_logger.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

TitledLogger::TitledLogger(const std::string& title)
    : title_(copy_of(title.data(), title.size())) {}

TitledLogger::TitledLogger(const TitledLogger& other)
    : std::string(other), title_(copy_of(other.title_, std::strlen(other.title_))) {}

TitledLogger& TitledLogger::operator=(const TitledLogger& other) {
  TitledLogger copy(other);
  std::string::swap(copy);
  std::swap(title_, copy.title_);
  return *this;
}

TitledLogger::~TitledLogger() { delete[] title_; }

std::string TitledLogger::title() const { return title_; }

char* TitledLogger::copy_of(const char* text, std::size_t length) {
  char* const copy = new char[length + 1];
  std::copy_n(text, length + 1, copy);
  return copy;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): each insertion copies the logger by design.
std::ostream& operator<<(std::ostream& out, TitledLogger logger) {
  const std::string title = logger.title();
  out << title << " " << logger.c_str();
  return out;
}
