#include "scope_stack.h"

#include <iostream>
#include <sstream>
#include <utility>

ScopeElement::ScopeElement(std::string element_type, std::string element_name)
    : type(std::move(element_type)), name(std::move(element_name)) {}

std::string ScopeElement::to_text() const {
  std::ostringstream text;
  // A stream swallows a failure to grow its buffer; let it out instead of returning a cut text.
  text.exceptions(std::ios_base::badbit);
  text << '(' << type << ',' << name << ')';
  return text.str();
}

void ScopeStack::push(const ScopeElement& element) { elements.push_back(element); }

void ScopeStack::show() const {
  if (elements.empty()) {
    std::cout << "\n  ScopeStack is empty";
    return;
  }
  for (const ScopeElement& element : elements) {
    std::cout << "\n  " << element.to_text();
  }
}
