// Silde: one logger made from a title, written out.
#include <iostream>

#include "titled_logger.h"

int main() {
  const TitledLogger logger("Silde - title");
  std::cout << logger;
  return 0;
}
