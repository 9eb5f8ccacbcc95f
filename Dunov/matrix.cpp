#include "matrix.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <utility>

Matrix::Matrix() : Matrix(3, 4) {}

// Here and in the copy constructor the rows are appended to the member one by one, instead of the
// member being made by std::vector's fill or copy constructor: libc++ 14's fill and copy
// constructors release nothing when an element cannot be made, neither the elements already made
// nor their array: a fault of that release, which libc++ 16 is reported not to have. Appended, the
// rows already made are released by the member's destructor.
Matrix::Matrix(std::size_t rows_wanted, std::size_t cols_wanted)
    : row_count(rows_wanted), col_count(cols_wanted) {
  rows.reserve(row_count);
  for (std::size_t r = 0; r < row_count; ++r) {
    rows.emplace_back(col_count, 0);
  }
}

Matrix::Matrix(const Matrix& other) : row_count(other.row_count), col_count(other.col_count) {
  rows.reserve(row_count);
  std::copy(other.rows.begin(), other.rows.end(), std::back_inserter(rows));
}

Matrix& Matrix::operator=(const Matrix& other) {
  // Copied whole before anything changes: copying row by row in place could fail halfway and
  // leave rows of mixed lengths under the old counts.
  Matrix copy(other);
  *this = std::move(copy);
  return *this;
}

// std::exchange leaves the source's rows empty, which a plain move of a vector does not promise.
Matrix::Matrix(Matrix&& other) noexcept
    : rows(std::exchange(other.rows, {})),
      row_count(std::exchange(other.row_count, 0)),
      col_count(std::exchange(other.col_count, 0)) {}

Matrix& Matrix::operator=(Matrix&& other) noexcept {
  if (this != &other) {
    rows = std::exchange(other.rows, {});
    row_count = std::exchange(other.row_count, 0);
    col_count = std::exchange(other.col_count, 0);
  }
  return *this;
}

void Matrix::check_row(std::size_t r) const {
  if (r >= row_count) {
    throw RowIndexError();
  }
}

Matrix::Row& Matrix::operator[](std::size_t r) {
  check_row(r);
  return rows[r];
}

Matrix::Row Matrix::operator[](std::size_t r) const {
  check_row(r);
  return rows[r];
}

void Matrix::show() const {
  for (std::size_t r = 0; r < row_count; ++r) {
    std::cout << "\n  ";
    // One copy per row, not one per element: the same output at a cost linear in the elements.
    const Row row = (*this)[r];
    for (std::size_t c = 0; c < col_count; ++c) {
      std::cout << row[c] << ' ';
    }
  }
  std::cout << '\n';
}
