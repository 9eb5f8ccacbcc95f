/*
 * Checks the text form of a scope, and the stack's output, against exact strings. Tables of cases
 * feed the text form directly and the stack through a helper that fills it from a list, and the
 * output is compared whole, leading line breaks included. The last tests change the caller's
 * objects after handing them over, to show that stack and element own their text.
 */
#include "scope_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stdout_capture.h"

namespace {

using test_support::shown;
using test_support::StdoutCapture;

ScopeStack stack_of(const std::vector<ScopeElement>& elements) {
  ScopeStack stack;
  for (const ScopeElement& element : elements) {
    // Pushed in list order, so the last element listed ends on top and shows last.
    stack.push(element);
  }
  return stack;
}

TEST(ScopeElementTest, TextFormWritesFieldsUnchanged) {
  struct Case {
    std::string type;
    std::string name;
    std::string text;
  };
  // Commas inside a field are not escaped: "a,b" with "c" and "a" with "b,c" both give "(a,b,c)",
  // so the text cannot be split back into its fields.
  const Case cases[] = {
      {"namespace", "Orvanel", "(namespace,Orvanel)"},
      {"class", "ScopeStack", "(class,ScopeStack)"},
      {"", "", "(,)"},
      {" a ", " b ", "( a , b )"},
      {"a,b", "c", "(a,b,c)"},
      {"a", "b,c", "(a,b,c)"},
      {"(x)", "y)", "((x),y))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScopeElement(c.type, c.name).to_text(), c.text);
  }
}

TEST(ScopeStackTest, ShowsOneLinePerElementBottomFirst) {
  struct Case {
    const char* what{};
    std::vector<ScopeElement> pushed;
    std::string output;
  };
  const Case cases[] = {
      {"an empty stack shows a line that says so", {}, "\n  ScopeStack is empty"},
      {"one element shows as one line", {{"class", "ScopeStack"}}, "\n  (class,ScopeStack)"},
      {"two show bottom first",
       {{"namespace", "Orvanel"}, {"class", "ScopeStack"}},
       "\n  (namespace,Orvanel)\n  (class,ScopeStack)"},
      {"deep, never indented further",
       {{"namespace", "a"}, {"namespace", "b"}, {"class", "C"}, {"struct", "D"}},
       "\n  (namespace,a)\n  (namespace,b)\n  (class,C)\n  (struct,D)"},
      {"same element twice", {{"class", "X"}, {"class", "X"}}, "\n  (class,X)\n  (class,X)"},
      {"empty fields", {{"", ""}}, "\n  (,)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(stack_of(c.pushed)), c.output) << c.what;
  }
}

TEST(ScopeStackTest, ShowChangesNothing) {
  const ScopeStack stack = stack_of({{"namespace", "Orvanel"}, {"class", "ScopeStack"}});
  const std::string once = shown(stack);
  EXPECT_EQ(shown(stack), once);

  const StdoutCapture capture{};
  stack.show();
  stack.show();
  // Each line brings its own leading line break and nothing follows the last, so two calls give
  // the same text twice, end to end.
  EXPECT_EQ(capture.text(), once + once);
}

TEST(ScopeStackTest, HoldsItsOwnCopyOfThePushedElement) {
  ScopeStack stack;
  {
    ScopeElement element("namespace", "Orvanel");
    stack.push(element);
    // Changed after the push: a stack that only referred to `element` would show the new text, or
    // read an object gone at the closing brace.
    element.type = "class";
    element.name = "Changed";
    EXPECT_EQ(element.to_text(), "(class,Changed)");
  }
  stack.push(ScopeElement("class", "ScopeStack"));
  EXPECT_EQ(shown(stack), "\n  (namespace,Orvanel)\n  (class,ScopeStack)");
}

TEST(ScopeStackTest, ElementDoesNotShareTheCallersStrings) {
  std::string type = "a type long enough to live on the heap, not inline";
  std::string name = "a name long enough to live on the heap, not inline";
  const ScopeElement element(type, name);
  // The new text is shorter than the old, so it can be written into the same buffer, where an
  // element sharing that buffer would show it.
  type.assign("changed");
  name.clear();
  EXPECT_EQ(element.to_text(),
            "(a type long enough to live on the heap, not inline,"
            "a name long enough to live on the heap, not inline)");
}

}  // namespace
