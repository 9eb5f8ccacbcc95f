// Perix: a Logger is a string, started with the local time and grown by appending.
#include <iostream>

#include "program_output.h"
#include "time_stamp.h"

int main() {
  // Keeps what was written if an uncaught exception ends the run (support/README.md says why).
  keep_output_on_terminate();

  std::cout << "\n  Perix - Logger behaves like a string";
  std::cout << "\n ======================================\n";

  Logger logger;
  logger = time_stamp();
  logger.append("This is a message");

  std::cout << "\n  " << logger;
  std::cout << "\n  logger message size = " << logger.size() << " bytes";
  std::cout << "\n\n";
  // Flushes, and gives 1 where the output could not be written (support/README.md).
  return finish_output("Perix", 0);
}
