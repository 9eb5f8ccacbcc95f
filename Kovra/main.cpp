// Kovra: pushes a namespace and a class declared inside it, then shows the stack.
#include <iostream>

#include "scope_stack.h"

int main() {
  std::cout << "\n  Kovra - ScopeStack";
  std::cout << "\n ====================\n";

  ScopeStack stack;
  stack.push(ScopeElement("namespace", "Orvanel"));
  stack.push(ScopeElement("class", "ScopeStack"));
  stack.show();

  std::cout << "\n\n";
  return 0;
}
