// The matrix when allocations fail: nothing leaks and a failed operation leaves it as it was.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "allocation_failure.h"
#include "matrix.h"
#include "stdout_capture.h"

namespace {

using test_support::expect_every_allocation_failure_handled;
using test_support::shown;
using test_support::StdoutDiscard;

Matrix numbered(std::size_t rows, std::size_t cols) {
  Matrix m(rows, cols);
  int next = 1;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < cols; ++c) {
      m[r][c] = next++;
    }
  }
  return m;
}

Matrix three_by_four() { return numbered(3, 4); }

TEST(MatrixAllocationTest, FailedConstructionAndCopyLeakNothing) {
  expect_every_allocation_failure_handled([] { return 0; },
                                          [](int /*unused*/) { const Matrix m(3, 4); });
  expect_every_allocation_failure_handled(three_by_four, [](const Matrix& m) {
    // The copy is what is under test.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Matrix copy(m);
  });
}

TEST(MatrixAllocationTest, FailedReadsLeaveTheMatrixAsItWas) {
  const std::string before = shown(three_by_four());
  const auto unchanged = [&](const Matrix& m) { EXPECT_EQ(shown(m), before); };
  expect_every_allocation_failure_handled(
      three_by_four, [](const Matrix& m) { static_cast<void>(m[1]); }, unchanged);
  expect_every_allocation_failure_handled(
      three_by_four,
      [](const Matrix& m) {
        const StdoutDiscard discard;
        m.show();
      },
      unchanged);
}

TEST(MatrixAllocationTest, FailedAssignmentLeavesTheTargetAsItWas) {
  const Matrix source = three_by_four();
  const std::string before = shown(numbered(2, 7));
  expect_every_allocation_failure_handled(
      [] { return numbered(2, 7); }, [&](Matrix& target) { target = source; },
      [&](const Matrix& target) { EXPECT_EQ(shown(target), before); });
}

}  // namespace
