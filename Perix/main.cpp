// Perix: a Logger is a string, started with the local time and grown by appending.
#include <iostream>

#include "program_output.h"
#include "time_stamp.h"

int main() {
  keep_output_on_terminate();

  std::cout << "\n  Perix - Logger behaves like a string";
  std::cout << "\n ======================================\n";

  Logger logger;
  logger = time_stamp();
  logger.append("This is a message");

  std::cout << "\n  " << logger;
  std::cout << "\n  logger message size = " << logger.size() << " bytes";
  std::cout << "\n\n";
  return finish_output("Perix", 0);
}
