// Test-only stand-ins for std::cout's buffer: one that captures, one that discards.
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

// A stream buffer that accepts and discards everything, allocating nothing.
class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char_type* /*text*/, std::streamsize count) override {
    return count;
  }
};

// Puts a discarding buffer in place of std::cout's for its lifetime: for code whose output does
// not matter to the test, or that must write without the capture itself allocating.
class StdoutDiscard {
 public:
  StdoutDiscard() : previous_(std::cout.rdbuf(&buffer_)) {}
  ~StdoutDiscard() { std::cout.rdbuf(previous_); }

  StdoutDiscard(const StdoutDiscard&) = delete;
  StdoutDiscard& operator=(const StdoutDiscard&) = delete;
  StdoutDiscard(StdoutDiscard&&) = delete;
  StdoutDiscard& operator=(StdoutDiscard&&) = delete;

 private:
  DiscardingBuffer buffer_;
  std::streambuf* previous_;
};

}  // namespace test_support
