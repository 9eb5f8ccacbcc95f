// Silde: one logger made from a title, written out.
#include <iostream>

#include "program_output.h"
#include "titled_logger.h"

int main() {
  // Keeps what was written if an uncaught exception ends the run (support/README.md says why).
  keep_output_on_terminate();

  const TitledLogger logger("Silde - title");
  std::cout << logger;
  // Flushes, and gives 1 where the output could not be written (support/README.md).
  return finish_output("Silde", 0);
}
