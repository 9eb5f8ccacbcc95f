#include "allocation_hooks.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> made{0};
std::atomic<long> plain_live{0};
std::atomic<long> array_live{0};
std::atomic<long> array_news{0};
std::atomic<long> array_deletes{0};
std::atomic<long> countdown{-1};  // allocations to let through before the failure; -1: none
std::atomic<bool> injected{false};
std::atomic<bool> report{false};
// A volatile store is behaviour that the program must show, so whatever is stored here must exist.
const void* volatile kept = nullptr;

bool fail_this_one() {
  long left = countdown.load();
  while (left >= 0) {
    if (countdown.compare_exchange_weak(left, left - 1)) {
      if (left == 0) {
        injected = true;
        if (report) {
          // std::cout hands what it is given straight to stdout's C buffer, so its position
          // counts everything written before this failure, even what is not flushed yet.
          std::fprintf(stderr, "allocation failed here after %ld bytes of standard output\n",
                       std::ftell(stdout));
        }
        return true;
      }
      return false;
    }
  }
  return false;
}

enum class Form : std::uint8_t { plain, array };

void* allocate(std::size_t size, Form form) noexcept {
  if (fail_this_one()) {
    return nullptr;
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) {
    ++made;
    if (form == Form::array) {
      ++array_live;
      ++array_news;
    } else {
      ++plain_live;
    }
  }
  return block;
}

void* allocate_or_throw(std::size_t size, Form form) {
  void* block = allocate(size, form);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void release(void* block, Form form) noexcept {
  if (block == nullptr) {
    return;
  }
  if (form == Form::array) {
    --array_live;
    ++array_deletes;
  } else {
    --plain_live;
  }
  std::free(block);
}

}  // namespace

namespace test_support {

AllocationCounts allocation_counts() {
  return {made.load(), plain_live.load(), array_live.load(), array_news.load(),
          array_deletes.load()};
}

void fail_allocation_after(long skip) {
  injected = false;
  countdown = skip;
}

void disarm_allocation_failure() { countdown = -1; }

bool allocation_failure_injected() { return injected.load(); }

void report_allocation_failures(bool on) { report = on; }

void keep(const void* block) { kept = block; }

}  // namespace test_support

// The replacements. Every form is replaced so that no allocation escapes the counts; nothing in
// this project asks for over-aligned storage, so reaching an aligned form is a fault.
//
// Allocations made inside a shared standard library (libc++'s dylib on macOS, libstdc++'s .so on
// Linux) reach these too, because the dynamic loader binds that library's calls of new and delete
// to the program's own definitions. On macOS, dyld looks for such definitions in an image that is
// flagged as holding weak definitions (MH_WEAK_DEFINES), which every binary linked with these is:
// each one instantiates inline templates of the standard library or GoogleTest. (Not seen here:
// nothing here runs on macOS.) Should it stop, a string that the dylib grows escapes the counts,
// and AllocationFailureLoopTest.ReportsALeakAndAnOperationThatCannotFail fails, with the class
// tests that fail a string's allocation.

void* operator new(std::size_t size) { return allocate_or_throw(size, Form::plain); }
void* operator new[](std::size_t size) { return allocate_or_throw(size, Form::array); }
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  return allocate(size, Form::plain);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  return allocate(size, Form::array);
}

void operator delete(void* block) noexcept { release(block, Form::plain); }
void operator delete[](void* block) noexcept { release(block, Form::array); }
void operator delete(void* block, std::size_t /*size*/) noexcept { release(block, Form::plain); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { release(block, Form::array); }
void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept {
  release(block, Form::plain);
}
void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept {
  release(block, Form::array);
}

void* operator new(std::size_t /*size*/, std::align_val_t /*align*/) { std::abort(); }
void* operator new[](std::size_t /*size*/, std::align_val_t /*align*/) { std::abort(); }
void* operator new(std::size_t /*size*/, std::align_val_t /*align*/,
                   const std::nothrow_t& /*unused*/) noexcept {
  std::abort();
}
void* operator new[](std::size_t /*size*/, std::align_val_t /*align*/,
                     const std::nothrow_t& /*unused*/) noexcept {
  std::abort();
}
void operator delete(void* /*block*/, std::align_val_t /*align*/) noexcept { std::abort(); }
void operator delete[](void* /*block*/, std::align_val_t /*align*/) noexcept { std::abort(); }
void operator delete(void* /*block*/, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
  std::abort();
}
void operator delete[](void* /*block*/, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
  std::abort();
}
void operator delete(void* /*block*/, std::align_val_t /*align*/,
                     const std::nothrow_t& /*unused*/) noexcept {
  std::abort();
}
void operator delete[](void* /*block*/, std::align_val_t /*align*/,
                       const std::nothrow_t& /*unused*/) noexcept {
  std::abort();
}
