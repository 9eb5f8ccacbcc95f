#include "scope_stack.h"

#include <iostream>
#include <new>
#include <sstream>
#include <utility>

ScopeElement::ScopeElement(std::string element_type, std::string element_name)
    : type(std::move(element_type)), name(std::move(element_name)) {}

std::string ScopeElement::to_text() const {
  std::ostringstream text;
  text << '(' << type << ',' << name << ')';
  // A string stream fails only when its buffer cannot grow, and its inserters then set badbit
  // instead of letting std::bad_alloc out, as the standard has them do (libstdc++'s and libc++'s
  // alike). The failure is made the std::bad_alloc it is here, instead of a cut text.
  if (!text) {
    throw std::bad_alloc();
  }
  return text.str();
}

void ScopeStack::push(ScopeElement element) { elements.push_back(std::move(element)); }

void ScopeStack::show() const {
  if (elements.empty()) {
    std::cout << "\n  ScopeStack is empty";
    return;
  }
  for (const ScopeElement& element : elements) {
    std::cout << "\n  " << element.to_text();
  }
}
