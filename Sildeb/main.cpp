// Sildeb: a logger with a message appended, then a copy of it, each written out.
#include <iostream>
#include <string>

#include "program_output.h"
#include "titled_logger.h"

int main() {
  // Keeps what was written if an uncaught exception ends the run (support/README.md says why).
  keep_output_on_terminate();

  std::cout << "\n  Silde - logger";
  std::cout << "\n ================\n";

  // The string the title comes from is gone before the logger is first written.
  TitledLogger logger(std::string("Silde - title"));
  logger.append("\na log message");
  std::cout << logger << "\n";

  std::cout << "\n  copy of logger";
  std::cout << "\n ----------------\n";
  const TitledLogger copy(logger);
  std::cout << copy;

  std::cout << "\n\n";
  // Flushes, and gives 1 where the output could not be written (support/README.md).
  return finish_output("Sildeb", 0);
}
