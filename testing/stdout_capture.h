// Test-only stand-ins for std::cout's buffer: one that captures, one that discards.
#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace test_support {

// Puts a `Buffer` in place of std::cout's for its lifetime, then gives std::cout its own back.
template <typename Buffer>
class ScopedStdoutBuffer {
 public:
  ScopedStdoutBuffer() : previous_(std::cout.rdbuf(&buffer_)) {}
  ~ScopedStdoutBuffer() { std::cout.rdbuf(previous_); }

  ScopedStdoutBuffer(const ScopedStdoutBuffer&) = delete;
  ScopedStdoutBuffer& operator=(const ScopedStdoutBuffer&) = delete;
  ScopedStdoutBuffer(ScopedStdoutBuffer&&) = delete;
  ScopedStdoutBuffer& operator=(ScopedStdoutBuffer&&) = delete;

 protected:
  [[nodiscard]] const Buffer& buffer() const { return buffer_; }

 private:
  Buffer buffer_;
  std::streambuf* previous_;
};

// Captures everything written to std::cout, so that a test can compare every byte. A const one is
// made with {}: MSVC warns of a const local made by a compiler-generated constructor (C4269).
class StdoutCapture : public ScopedStdoutBuffer<std::stringbuf> {
 public:
  // Everything written since the capture began.
  [[nodiscard]] std::string text() const { return buffer().str(); }
};

// A stream buffer that accepts and discards everything, allocating nothing.
class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char_type* /*text*/, std::streamsize count) override {
    return count;
  }
};

// Discards what std::cout is given: for code whose output does not matter, or that must write
// without the capture itself allocating.
using StdoutDiscard = ScopedStdoutBuffer<DiscardingBuffer>;

// What `object.show()` writes to std::cout.
template <typename Shown>
std::string shown(const Shown& object) {
  const StdoutCapture capture{};
  object.show();
  return capture.text();
}

}  // namespace test_support
