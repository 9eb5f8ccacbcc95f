#include "titled_logger.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <utility>

namespace {

// A new[] array holding text[0] to text[length], the last of which is the terminating NUL.
char* copy_of(const char* text, std::size_t length) {
  char* const copy = new char[length + 1];
  std::copy_n(text, length + 1, copy);
  return copy;
}

}  // namespace

TitledLogger::TitledLogger(const std::string& title)
    : title_(copy_of(title.data(), title.size())) {}

TitledLogger::TitledLogger(const TitledLogger& other)
    : std::string(other), title_(copy_of(other.title_, std::strlen(other.title_))) {}

TitledLogger& TitledLogger::operator=(const TitledLogger& other) {
  TitledLogger copy(other);
  return *this = std::move(copy);
}

TitledLogger& TitledLogger::operator=(TitledLogger&& other) noexcept {
  std::string::swap(other);
  std::swap(title_, other.title_);
  return *this;
}

void swap(TitledLogger& a, TitledLogger& b) noexcept {
  a.swap(b);  // the string's own swap: the texts alone
  std::swap(a.title_, b.title_);
}

TitledLogger::~TitledLogger() { delete[] title_; }

std::string TitledLogger::title() const { return title_; }

// NOLINTNEXTLINE(performance-unnecessary-value-param): each insertion copies the logger by design.
std::ostream& operator<<(std::ostream& out, TitledLogger logger) {
  const std::string title = logger.title();
  out << title << " " << logger.c_str();
  return out;
}
