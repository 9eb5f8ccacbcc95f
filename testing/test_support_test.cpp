// The test support itself: every form of new and delete is counted and can be made to fail, the
// stand-ins for std::cout's buffer give it back and the discarding one allocates nothing, and the
// failure loop reports what it promises to catch.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "allocation_failure.h"
#include "allocation_hooks.h"
#include "stdout_capture.h"

namespace {

using test_support::allocation_counts;
using test_support::allocations_made_by;
using test_support::expect_every_allocation_failure_handled;

struct Form {
  const char* what;
  void* (*allocate)();
  void (*release)(void*);
  bool array;
  bool nothrow;
};

// Each replaced form, called directly, so that no compiler folds the pair away.
const Form kForms[] = {
    {"plain", [] { return ::operator new(8); }, [](void* p) { ::operator delete(p); }, false,
     false},
    {"array", [] { return ::operator new[](8); }, [](void* p) { ::operator delete[](p); }, true,
     false},
#if defined(__cpp_sized_deallocation)
    {"plain, sized delete", [] { return ::operator new(8); },
     [](void* p) { ::operator delete(p, 8); }, false, false},
    {"array, sized delete", [] { return ::operator new[](8); },
     [](void* p) { ::operator delete[](p, 8); }, true, false},
#endif
    {"plain, nothrow", [] { return ::operator new(8, std::nothrow); },
     [](void* p) { ::operator delete(p, std::nothrow); }, false, true},
    {"array, nothrow", [] { return ::operator new[](8, std::nothrow); },
     [](void* p) { ::operator delete[](p, std::nothrow); }, true, true},
};

long live(bool array) {
  return array ? allocation_counts().array_live : allocation_counts().plain_live;
}

TEST(AllocationHooksTest, CountsEveryForm) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.what);
    const long before = live(form.array);
    void* block = nullptr;
    EXPECT_EQ(allocations_made_by([&] { block = form.allocate(); }), 1);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(live(form.array), before + 1);
    form.release(block);
    EXPECT_EQ(live(form.array), before);
  }
}

TEST(AllocationHooksTest, FailsTheChosenAllocationOnceInEveryForm) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.what);
    test_support::fail_allocation_after(1);
    void* const first = form.allocate();
    const void* second = nullptr;
    // Only a form that can throw is called where a handler waits: a handler behind a nothrow form
    // would be unreachable code, which MSVC's optimiser reports (C4702).
    if (form.nothrow) {
      second = form.allocate();
    } else {
      EXPECT_THROW(second = form.allocate(), std::bad_alloc);
    }
    void* const third = form.allocate();
    EXPECT_TRUE(test_support::allocation_failure_injected());
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr) << "only the chosen allocation fails";
    form.release(first);
    form.release(third);
  }
}

TEST(StdoutCaptureTest, CapturesEveryByteAndGivesStdCoutItsBufferBack) {
  const std::streambuf* const own = std::cout.rdbuf();
  {
    const test_support::StdoutCapture capture{};
    std::cout << "a \n\n b ";
    EXPECT_EQ(capture.text(), "a \n\n b ");
  }
  EXPECT_EQ(std::cout.rdbuf(), own);
  {
    const test_support::StdoutDiscard discard;
    EXPECT_NE(std::cout.rdbuf(), own);
  }
  EXPECT_EQ(std::cout.rdbuf(), own);
}

TEST(StdoutDiscardTest, AllocatesNothing) {
  const test_support::StdoutDiscard discard;
  const std::string text(1000, 'x');
  EXPECT_EQ(allocations_made_by([&] { std::cout << text << 42 << '\n' << text; }), 0);
}

// An operation that loses its first block when its second allocation fails. Both blocks are kept,
// so that an optimised build makes them too.
void leaks_on_failure(int& length) {
  char* const first = new char[64]();
  test_support::keep(first);
  const std::string second(first, 64);  // too long to be held inline
  test_support::keep(second.data());
  length = static_cast<int>(second.size());
  delete[] first;
}

TEST(AllocationFailureLoopTest, ReportsALeakAndAnOperationThatCannotFail) {
  EXPECT_NONFATAL_FAILURE(
      expect_every_allocation_failure_handled([] { return 0; }, leaks_on_failure),
      "a block from new[] is not released");
  // An operation that allocates nothing, in a call that the compiler cannot see through: one that
  // it could see cannot throw would leave the loop's handler unreachable, which MSVC's optimiser
  // reports (C4702).
  EXPECT_NONFATAL_FAILURE(
      expect_every_allocation_failure_handled(
          [] { return 0; },
          [](int /*unused*/) { static_cast<void>(test_support::allocation_counts()); }),
      "no allocation was made to fail");
}

// An operation whose allocations are known, three in a row, must have each of them fail once, in
// order and from the first, and then run through once.
TEST(AllocationFailureLoopTest, FailsEachAllocationOnceInTurnThenRunsThrough) {
  constexpr int kAllocations = 3;
  int begun = 0;                   // allocations that the current attempt has begun
  std::array<int, 8> failed_at{};  // where each failed attempt stopped, recorded without allocating
  std::size_t failures = 0;
  int whole_runs = 0;
  expect_every_allocation_failure_handled(
      [&] {
        begun = 0;
        return 0;
      },
      [&](int /*unused*/) {
        for (int i = 0; i < kAllocations; ++i) {
          ++begun;
          const std::unique_ptr<int> block = std::make_unique<int>(i);
          test_support::keep(block.get());
        }
        ++whole_runs;
      },
      [&](int /*unused*/) {
        if (failures < failed_at.size()) {
          failed_at[failures] = begun;
        }
        ++failures;
      });
  ASSERT_EQ(failures, 3U);
  EXPECT_EQ(failed_at[0], 1);
  EXPECT_EQ(failed_at[1], 2);
  EXPECT_EQ(failed_at[2], 3);
  EXPECT_EQ(whole_runs, 1);
}

}  // namespace
