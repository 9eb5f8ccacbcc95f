// Sixth: writes one line and ends with exit code 3.
#include <iostream>

#include "program_output.h"
#include "sixth_line.h"

int main() {
  keep_output_on_terminate();

  write_line(std::cout);
  return finish_output("Sixth", 3);
}
