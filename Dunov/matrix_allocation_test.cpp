// The matrix when allocations fail: nothing leaks and a failed operation leaves it as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "allocation_failure.h"
#include "allocation_hooks.h"
#include "matrix.h"
#include "stdout_capture.h"

namespace {

// The moves allocate nothing and cannot throw, so that a std::vector of matrices moves them as it
// grows instead of copying them.
static_assert(std::is_nothrow_move_constructible_v<Matrix>);
static_assert(std::is_nothrow_move_assignable_v<Matrix>);

using test_support::expect_every_allocation_failure_handled;
using test_support::shown;
using test_support::StdoutDiscard;

Matrix numbered(std::size_t rows, std::size_t cols, int first = 1) {
  Matrix m(rows, cols);
  int next = first;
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

TEST(MatrixAllocationTest, MatrixWithoutRowsAllocatesNothing) {
  EXPECT_EQ(test_support::allocations_made_by([] { const Matrix m(0, 4); }), 0);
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

TEST(MatrixAllocationTest, ShowCopiesEachRowAtMostOnce) {
  const Matrix m = numbered(2, 50);
  const StdoutDiscard discard;
  // A copy of each element's row would make 100.
  EXPECT_LE(test_support::allocations_made_by([&] { m.show(); }), 2)
      << "show copies each row once, not once for each element";
}

TEST(MatrixAllocationTest, FailedAssignmentLeavesTheTargetAsItWas) {
  const Matrix source = three_by_four();
  // Targets with fewer rows, and with at least as many rows as the source but shorter ones: an
  // assignment that copied row by row in place would fail there with some rows already replaced.
  struct Case {
    std::size_t rows;
    std::size_t cols;
  };
  const Case cases[] = {{2, 7}, {3, 2}, {5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
    const auto make = [&] { return numbered(c.rows, c.cols, 100); };
    const Matrix made = make();
    const std::string before = shown(made);
    expect_every_allocation_failure_handled(
        make, [&](Matrix& target) { target = source; },
        [&](const Matrix& target) {
          // Row by row first, whole: a row replaced shows as itself, where show would read a row
          // of another length by the old column count.
          for (std::size_t r = 0; r < c.rows; ++r) {
            SCOPED_TRACE(r);
            ASSERT_EQ(target[r], made[r]) << "a failed assignment leaves each row as it was";
          }
          EXPECT_EQ(shown(target), before);
        });
  }
}

TEST(MatrixAllocationTest, MovedFromMatrixHoldsNoRows) {
  const auto live_blocks = [] { return test_support::allocation_counts().plain_live; };
  Matrix target;
  Matrix source = three_by_four();
  const long both = live_blocks();
  Matrix moved(std::move(source));
  target = std::move(moved);
  // Left: the source's array of rows and its three rows, now the target's. Anything more is held
  // by a moved-from matrix, or is the target's old rows.
  EXPECT_EQ(live_blocks(), both - 4)
      << "moved twice, the rows are held once, and the target's old ones are released";
}

}  // namespace
