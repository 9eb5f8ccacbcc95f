// Test-only capture of everything written to std::cout.
#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace test_support {

// Puts a string buffer in place of std::cout's for the capture's lifetime, so that a test can
// compare every byte that the code under test wrote.
class StdoutCapture {
 public:
  StdoutCapture() : previous_(std::cout.rdbuf(&buffer_)) {}
  ~StdoutCapture() { std::cout.rdbuf(previous_); }

  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;
  StdoutCapture(StdoutCapture&&) = delete;
  StdoutCapture& operator=(StdoutCapture&&) = delete;

  // Everything written since the capture began.
  [[nodiscard]] std::string text() const { return buffer_.str(); }

 private:
  std::stringbuf buffer_;
  std::streambuf* previous_;
};

}  // namespace test_support
