// The time stamp when allocations fail: the pieces, the stream and the result are all released.
#include <gtest/gtest.h>

#include "allocation_failure.h"
#include "time_stamp.h"

namespace {

using test_support::allocations_made_by;
using test_support::expect_every_allocation_failure_handled;

TEST(TimeStampAllocationTest, FailedStampLeaksNothing) {
  const auto stamp = [] { static_cast<void>(time_stamp()); };
  if (allocations_made_by(stamp) == 0) {
    GTEST_SKIP() << "this standard library makes a time stamp without a single allocation (it "
                    "keeps short strings inline), so there is none to fail";
  }
  expect_every_allocation_failure_handled([] { return 0; }, [&](int /*unused*/) { stamp(); });
}

}  // namespace
