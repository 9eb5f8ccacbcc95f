// Dunov: builds a matrix, copies, revises and assigns it, then asks for a row it does not have.
#include <exception>
#include <iostream>

#include "matrix.h"
#include "program_output.h"

int main() {
  // Keeps what was written if an uncaught exception ends the run (support/README.md says why).
  keep_output_on_terminate();

  std::cout << "\n  Dunov - Matrix";
  std::cout << "\n ================\n";

  try {
    std::cout << "\n  create and define some elements"
              << "\n ---------------------------------";
    Matrix first;
    first[0][1] = 1;
    first[1][2] = 2;
    first[2][3] = 3;
    first.show();

    std::cout << "\n  copy"
              << "\n ------";
    Matrix copy(first);
    copy.show();

    std::cout << "\n  revise"
              << "\n --------";
    copy[1][2] = -2;
    copy[2][0] = 2;
    copy.show();

    std::cout << "\n  assign"
              << "\n --------";
    first = copy;  // NOLINT(performance-use-std-move): the lesson is the copy assignment
    first.show();

    std::cout << "\n  indexing out of range"
              << "\n -----------------------";
    [[maybe_unused]] const Matrix::Row& row_four = first[4];
  } catch (const std::exception& error) {
    std::cout << "\n  " << error.what() << "\n\n";
  }
  // Every run ends in a caught error: the row index error, or an allocation failure before it.
  // Flushes, and gives 1 where the output could not be written (support/README.md).
  return finish_output("Dunov", 1);
}
