// The time stamp when allocations fail: the pieces, the stream and the result are all released.
#include <gtest/gtest.h>

#include "allocation_failure.h"
#include "time_stamp.h"

namespace {

using test_support::expect_every_allocation_failure_handled;

TEST(TimeStampAllocationTest, FailedStampLeaksNothing) {
  expect_every_allocation_failure_handled([] { return 0; },
                                          [](int /*unused*/) { static_cast<void>(time_stamp()); });
}

}  // namespace
