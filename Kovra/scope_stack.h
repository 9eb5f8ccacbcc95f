// A stack of named scopes, shown from the outermost scope to the innermost.
#pragma once

#include <list>
#include <string>

// One scope: its kind ("namespace", "class", ...) and its name. Any text is accepted as either.
struct ScopeElement {
  ScopeElement(std::string element_type, std::string element_name);

  // The text form "(type,name)", fields written unchanged.
  [[nodiscard]] std::string to_text() const;

  std::string type;
  std::string name;
};

// Scopes in the order they were entered; the last one pushed is the top.
class ScopeStack {
 public:
  // Stores `element` on top. Taken by value and moved in, as the element's constructor takes its
  // strings: an lvalue is copied once, an rvalue (a temporary, or std::move(element)) not at all.
  // If storing fails, the stack is left as it was.
  void push(ScopeElement element);

  // Writes one line per scope to std::cout, bottom first, each line led by "\n  ";
  // nothing follows the last line. An empty stack writes "\n  ScopeStack is empty".
  void show() const;

 private:
  std::list<ScopeElement> elements;  // front is the bottom of the stack
};
