// Silde: one logger made from a title, written out.
#include <iostream>

#include "program_output.h"
#include "titled_logger.h"

int main() {
  keep_output_on_terminate();

  const TitledLogger logger("Silde - title");
  std::cout << logger;
  return finish_output("Silde", 0);
}
