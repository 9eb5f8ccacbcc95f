// A table of integers held as a vector of rows, whose every row request is range-checked.
#pragma once

#include <cstddef>
#include <exception>
#include <vector>

// Thrown for a row index not less than the row count. std::exception as the standard declares it
// takes no text, so this class, derived directly from it, supplies the fixed one.
class RowIndexError : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "row index error"; }
};

class Matrix {
 public:
  using Row = std::vector<int>;

  // A matrix of 3 rows of 4 elements, every element 0.
  Matrix();
  // A matrix of `rows_wanted` rows of `cols_wanted` elements, every element 0. Explicit, so that
  // two counts make a matrix only where it is named (`Matrix m(2, 2);`), and `Matrix m = {2, 2};`
  // and `return {3, 4};` do not compile. Parentheses take `int` variables too
  // (`Matrix m(rows, cols);`, converted: -Wsign-conversion warns, and a negative count becomes a
  // huge one), where braces narrow them, which the language refuses (clang++ stops; g++ warns).
  explicit Matrix(std::size_t rows_wanted, std::size_t cols_wanted);

  // Copies are deep: a copy and its source never share storage.
  Matrix(const Matrix& other);
  // Takes the other's rows and counts. If they cannot be copied, this matrix is left unchanged.
  Matrix& operator=(const Matrix& other);
  // A moved-from matrix is left with no rows and both counts 0, so that its counts still
  // describe its rows.
  Matrix(Matrix&& other) noexcept;
  Matrix& operator=(Matrix&& other) noexcept;
  ~Matrix() = default;

  // Gives row `r` inside the matrix, for reading and writing its elements. Throws RowIndexError,
  // leaving the matrix unchanged, if `r` is not less than the row count. Its length must stay the
  // column count: show reads every row by that count, so it writes only the first elements of a
  // row made longer and reads past the end of one made shorter. The row lives as long as the
  // matrix: in C++17 and C++20, `for (int v : Matrix()[0])` reads a row of a temporary that is
  // already gone (C++23 keeps the temporary to the loop's end; g++ 12 and clang++ 14 do not).
  [[nodiscard]] Row& operator[](std::size_t r);

  // Gives a copy of row `r`. Throws RowIndexError if `r` is not less than the row count. A write
  // through it compiles, `m[0][1] = 5` on a const `m` too, and changes only the copy. A reference
  // into it dangles at the end of the statement (`const int& x = m[0][1];`): copy the element
  // (`const int x = m[0][1];`), or keep the row (`const Matrix::Row row = m[0];`).
  [[nodiscard]] Row operator[](std::size_t r) const;

  // Writes each row to std::cout as "\n  " followed by each of its first column-count elements and
  // a space, and after the last row one "\n".
  void show() const;

 private:
  void check_row(std::size_t r) const;

  std::vector<Row> rows;
  std::size_t row_count;
  std::size_t col_count;
};
