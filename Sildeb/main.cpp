// Sildeb: a logger with a message appended, then a copy of it, each written out.
#include <iostream>
#include <string>

#include "titled_logger.h"

int main() {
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
  return 0;
}
