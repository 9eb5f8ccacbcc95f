#include "matrix.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "stdout_capture.h"

// Rows and elements are reached through libstdc++'s bounds checks in every test build.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_ASSERTIONS)
#error "a test build with libstdc++ must define _GLIBCXX_ASSERTIONS"
#endif

namespace {

using test_support::shown;

// The matrix that the demonstration builds first.
Matrix diagonal_ones_twos_threes() {
  Matrix m;
  m[0][1] = 1;
  m[1][2] = 2;
  m[2][3] = 3;
  return m;
}

const std::string kDiagonal = "\n  0 1 0 0 \n  0 0 2 0 \n  0 0 0 3 \n";
const std::string kZeros = "\n  0 0 0 0 \n  0 0 0 0 \n  0 0 0 0 \n";

static_assert(std::is_base_of_v<std::exception, RowIndexError>);
static_assert(!std::is_base_of_v<std::logic_error, RowIndexError>);
static_assert(!std::is_base_of_v<std::runtime_error, RowIndexError>);

// A matrix takes both counts or none.
static_assert(!std::is_constructible_v<Matrix, int>);
static_assert(!std::is_constructible_v<Matrix, std::size_t>);

// Copy-initialised from empty braces, as a return statement does it.
Matrix from_empty_braces() { return {}; }

// Whether `T t = {a, b};` compiles for two counts a and b, as `return {a, b};` would: the call
// below copy-list-initialises its parameter, which an explicit constructor refuses.
template <typename T>
void take_by_copy_list_initialisation(T /*unused*/);
template <typename T, typename = void>
struct CopyListInitialisedFromTwoCounts : std::false_type {};
template <typename T>
struct CopyListInitialisedFromTwoCounts<
    T, std::void_t<decltype(take_by_copy_list_initialisation<T>({std::size_t{2}, std::size_t{2}}))>>
    : std::true_type {};

// Whether `T t{a, b};` compiles for an A and a B that are not constants.
template <typename T, typename A, typename B, typename = void>
struct BraceInitialisedFrom : std::false_type {};
template <typename T, typename A, typename B>
struct BraceInitialisedFrom<T, A, B, std::void_t<decltype(T{std::declval<A>(), std::declval<B>()})>>
    : std::true_type {};

template <typename Request>
void expect_row_index_error(Request request) {
  EXPECT_THROW(request(), RowIndexError);
}

TEST(MatrixTest, TwoCountsMakeAMatrixOnlyWhereItIsNamed) {
  static_assert(std::is_constructible_v<Matrix, std::size_t, std::size_t>);
  // `Matrix m(rows, cols);` takes int variables; braces narrow them, which the language refuses.
  static_assert(std::is_constructible_v<Matrix, int, int>);
  static_assert(!BraceInitialisedFrom<Matrix, int, int>::value);
  static_assert(BraceInitialisedFrom<Matrix, std::size_t, std::size_t>::value);
  static_assert(!CopyListInitialisedFromTwoCounts<Matrix>::value,
                "`Matrix m = {2, 2};` and `return {3, 4};` must not compile");
  // The helper tells the two apart: a pair of counts is copy-list-initialised from them.
  static_assert(CopyListInitialisedFromTwoCounts<std::pair<std::size_t, std::size_t>>::value);
  EXPECT_EQ(shown(Matrix{2, 2}), "\n  0 0 \n  0 0 \n");
  const int rows = 1;
  const int cols = 3;
  EXPECT_EQ(shown(Matrix(rows, cols)), "\n  0 0 0 \n");
}

TEST(MatrixTest, NewMatrixIsThreeByFourZerosHoweverItIsMade) {
  const Matrix braces = {};
  EXPECT_EQ(shown(braces), kZeros);
  EXPECT_EQ(shown(from_empty_braces()), kZeros);
  EXPECT_EQ(shown(Matrix()), kZeros);
  EXPECT_EQ(shown(Matrix(3, 4)), kZeros);
}

TEST(MatrixTest, ShowsEveryRowWithItsCounts) {
  struct Case {
    std::size_t rows{};
    std::size_t cols{};
    std::string output;
  };
  const Case cases[] = {
      {0, 0, "\n"},
      {0, 4, "\n"},
      {3, 0, "\n  \n  \n  \n"},
      {1, 1, "\n  0 \n"},
      {2, 5, "\n  0 0 0 0 0 \n  0 0 0 0 0 \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
    EXPECT_EQ(shown(Matrix(c.rows, c.cols)), c.output);
  }
}

TEST(MatrixTest, WritesElementsThroughTheModifiableRow) {
  EXPECT_EQ(shown(diagonal_ones_twos_threes()), kDiagonal);
}

TEST(MatrixTest, NegativeElementKeepsItsSignWithoutAlignment) {
  Matrix m = diagonal_ones_twos_threes();
  m[1][2] = -2;
  m[2][0] = -2147483647 - 1;
  EXPECT_EQ(shown(m), "\n  0 1 0 0 \n  0 0 -2 0 \n  -2147483648 0 0 3 \n");
}

TEST(MatrixTest, AcceptsEveryRowBelowTheCount) {
  Matrix m = diagonal_ones_twos_threes();
  const Matrix& read_only = m;
  for (std::size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(read_only[r], m[r]);
    EXPECT_EQ(m[r].size(), 4U);
  }
  EXPECT_EQ(read_only[2], (Matrix::Row{0, 0, 0, 3}));
}

TEST(MatrixTest, RejectsRowsFromTheCountOnAndStaysUnchanged) {
  try {
    static_cast<void>(Matrix()[3]);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "row index error")
        << "the error, caught as a std::exception, still says what it is";
  }
  for (const std::size_t r : {std::size_t{3}, std::size_t{4}, static_cast<std::size_t>(-1)}) {
    SCOPED_TRACE(r);
    Matrix m = diagonal_ones_twos_threes();
    expect_row_index_error([&] { static_cast<void>(m[r]); });
    expect_row_index_error([&] { static_cast<void>(std::as_const(m)[r]); });
    EXPECT_EQ(shown(m), kDiagonal);
  }
  Matrix empty(0, 4);
  expect_row_index_error([&] { static_cast<void>(empty[0]); });
}

TEST(MatrixTest, ReadOnlyRowIsACopy) {
  const Matrix m = diagonal_ones_twos_threes();
  static_assert(std::is_same_v<decltype(m[0]), Matrix::Row>,
                "a const matrix gives a row as a copy of its own, not a reference");
  Matrix::Row row = m[0];
  row[1] = 99;
  EXPECT_EQ(row, (Matrix::Row{0, 99, 0, 0}));
  // Compiles, and writes to the copy alone.
  m[0][1] = 5;
  EXPECT_EQ(shown(m), kDiagonal);

  // A temporary, so a reference into it would dangle; the element and the row are kept by copy.
  const int element = m[0][1];
  const Matrix::Row kept = m[1];
  EXPECT_EQ(element, 1);
  EXPECT_EQ(kept, (Matrix::Row{0, 0, 2, 0}));
}

TEST(MatrixTest, ShowReadsEveryRowByTheColumnCount) {
  Matrix m = diagonal_ones_twos_threes();
  m[0].push_back(7);
  EXPECT_EQ(shown(m), kDiagonal)
      << "a row made longer shows only as many elements as there are columns";
}

TEST(MatrixTest, CopyAndSourceAreIndependent) {
  Matrix source = diagonal_ones_twos_threes();
  Matrix copy(source);
  EXPECT_EQ(shown(copy), kDiagonal);

  copy[1][2] = -2;
  EXPECT_EQ(shown(source), kDiagonal);
  source[0][0] = 7;
  EXPECT_EQ(shown(copy), "\n  0 1 0 0 \n  0 0 -2 0 \n  0 0 0 3 \n");
}

TEST(MatrixTest, AssignmentTakesTheSourcesCurrentValuesAndCounts) {
  Matrix source = diagonal_ones_twos_threes();
  source[1][2] = -2;
  Matrix target(2, 7);
  target = source;
  EXPECT_EQ(shown(target), shown(source));

  target[0][0] = 5;
  source[2][3] = 9;
  EXPECT_EQ(shown(source), "\n  0 1 0 0 \n  0 0 -2 0 \n  0 0 0 9 \n");
  EXPECT_EQ(shown(target), "\n  5 1 0 0 \n  0 0 -2 0 \n  0 0 0 3 \n");
  expect_row_index_error([&] { static_cast<void>(target[3]); });
}

TEST(MatrixTest, SelfAssignmentChangesNothing) {
  Matrix m = diagonal_ones_twos_threes();
  Matrix& same = m;
  m = same;
  EXPECT_EQ(shown(m), kDiagonal);
  m = std::move(same);
  EXPECT_EQ(shown(m), kDiagonal);
}

TEST(MatrixTest, MovedFromMatrixHasNoRows) {
  Matrix source = diagonal_ones_twos_threes();
  Matrix moved(std::move(source));
  EXPECT_EQ(shown(moved), kDiagonal);
  // What a moved-from matrix holds is the point here.
  // cppcheck-suppress accessMoved
  EXPECT_EQ(shown(source), "\n")  // NOLINT(bugprone-use-after-move)
      << "a matrix moved from shows no rows";
  expect_row_index_error([&] { static_cast<void>(source[0]); });

  Matrix target;
  target = std::move(moved);
  EXPECT_EQ(shown(target), kDiagonal);
  // cppcheck-suppress accessMoved
  EXPECT_EQ(shown(moved), "\n");  // NOLINT(bugprone-use-after-move)
}

}  // namespace
