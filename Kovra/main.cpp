// Kovra: pushes a namespace and a class declared inside it, then shows the stack.
#include <iostream>

#include "program_output.h"
#include "scope_stack.h"

int main() {
  // Keeps what was written if an uncaught exception ends the run (support/README.md says why).
  keep_output_on_terminate();

  std::cout << "\n  Kovra - ScopeStack";
  std::cout << "\n ====================\n";

  ScopeStack stack;
  stack.push(ScopeElement("namespace", "Orvanel"));
  stack.push(ScopeElement("class", "ScopeStack"));
  stack.show();

  std::cout << "\n\n";
  // Flushes, and gives 1 where the output could not be written (support/README.md).
  return finish_output("Kovra", 0);
}
