// Kovra: pushes a namespace and a class declared inside it, then shows the stack.
#include <iostream>

#include "program_output.h"
#include "scope_stack.h"

int main() {
  keep_output_on_terminate();

  std::cout << "\n  Kovra - ScopeStack";
  std::cout << "\n ====================\n";

  ScopeStack stack;
  stack.push(ScopeElement("namespace", "Orvanel"));
  stack.push(ScopeElement("class", "ScopeStack"));
  stack.show();

  std::cout << "\n\n";
  return finish_output("Kovra", 0);
}
