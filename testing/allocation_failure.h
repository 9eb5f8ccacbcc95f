// The allocation-failure loop that every class's tests share.
#pragma once

#include <gtest/gtest.h>

#include <new>

#include "allocation_hooks.h"

namespace test_support {

// How many allocations `operation()` makes when none fails.
template <typename Operation>
[[nodiscard]] long allocations_made_by(Operation operation) {
  const long before = allocation_counts().made;
  operation();
  return allocation_counts().made - before;
}

// For N = 0, 1, 2 ... until `operate` runs through: makes a fresh subject with `make`, makes the
// allocation N of `operate(subject)` fail, and expects std::bad_alloc to come out, every block
// allocated during the failed operation to be released, and `check(subject)` to hold (the state
// that a failed operation promises to leave). Fails the test if no failure was ever injected.
// `operate` must be able to throw as far as the compiler can see: where it can see that it cannot,
// the handler below is unreachable code, which MSVC reports in an optimised build (C4702). And
// each allocation that it makes must be one the program needs (a class's storage, or a block given
// to keep()): an optimised build may leave out one whose result nothing uses, and the loop would
// then count and fail an allocation fewer than a Debug build.
template <typename Make, typename Operate, typename Check>
void expect_every_allocation_failure_handled(Make make, Operate operate, Check check) {
  long failures = 0;
  for (long n = 0;; ++n) {
    auto subject = make();
    const AllocationCounts before = allocation_counts();
    bool threw = false;
    fail_allocation_after(n);
    try {
      operate(subject);
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    disarm_allocation_failure();
    // Read before anything here allocates.
    const AllocationCounts after = allocation_counts();
    if (!allocation_failure_injected()) {
      EXPECT_FALSE(threw);
      break;
    }
    ++failures;
    SCOPED_TRACE(testing::Message() << "allocation " << n << " failed");
    EXPECT_TRUE(threw) << "std::bad_alloc did not come out";
    EXPECT_EQ(after.plain_live, before.plain_live) << "a block from new is not released";
    EXPECT_EQ(after.array_live, before.array_live) << "a block from new[] is not released";
    check(subject);
  }
  EXPECT_GT(failures, 0) << "no allocation was made to fail: nothing was tested";
}

// The same where the failed operation promises nothing beyond releasing what it allocated.
template <typename Make, typename Operate>
void expect_every_allocation_failure_handled(Make make, Operate operate) {
  expect_every_allocation_failure_handled(make, operate, [](const auto& /*subject*/) {});
}

}  // namespace test_support
