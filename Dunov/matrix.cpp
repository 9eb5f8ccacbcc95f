#include "matrix.h"

#include <iostream>
#include <utility>

Matrix::Matrix(std::size_t rows_wanted, std::size_t cols_wanted)
    : rows(rows_wanted, Row(cols_wanted, 0)), row_count(rows_wanted), col_count(cols_wanted) {}

Matrix& Matrix::operator=(const Matrix& other) {
  // Copied whole before anything changes: copying row by row in place could fail halfway and
  // leave rows of mixed lengths under the old counts.
  Matrix copy(other);
  *this = std::move(copy);
  return *this;
}

Matrix::Matrix(Matrix&& other) noexcept
    : rows(std::move(other.rows)),
      row_count(std::exchange(other.row_count, 0)),
      col_count(std::exchange(other.col_count, 0)) {}

Matrix& Matrix::operator=(Matrix&& other) noexcept {
  if (this != &other) {
    rows = std::move(other.rows);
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
