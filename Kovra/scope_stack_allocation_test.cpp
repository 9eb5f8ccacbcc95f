// The scope stack when allocations fail: nothing leaks and a failed push changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "allocation_failure.h"
#include "scope_stack.h"
#include "stdout_capture.h"

namespace {

using test_support::expect_every_allocation_failure_handled;
using test_support::shown;
using test_support::StdoutDiscard;

// Long enough that no string holds it inline, so that copying it allocates.
const std::string kLong = "a text long enough that no string can hold it inline";

// Both fields of both scopes are too long for inline storage, so building or copying any of them
// allocates.
ScopeStack two_deep() {
  ScopeStack stack;
  stack.push(ScopeElement("namespace " + kLong, "Orvanel " + kLong));
  stack.push(ScopeElement("class " + kLong, "ScopeStack " + kLong));
  return stack;
}

TEST(ScopeStackAllocationTest, FailedPushLeavesCountAndOrderAsTheyWere) {
  const std::string before = shown(two_deep());
  // Built before the tested operation, so that the operation is the push alone: copying two
  // strings into its parameter, then making the list entry.
  const ScopeElement element("struct " + kLong, "Inner " + kLong);
  expect_every_allocation_failure_handled(
      two_deep, [&](ScopeStack& stack) { stack.push(element); },
      [&](const ScopeStack& stack) {
        EXPECT_EQ(shown(stack), before) << "a failed push leaves the stack as it was";
      });
}

TEST(ScopeStackAllocationTest, PushCopiesAnLvalueOnceAndAnRvalueNotAtAll) {
  ScopeStack stack;
  ScopeElement element("namespace " + kLong, "Orvanel " + kLong);
  // Two allocations are the strings copied into push's by-value parameter and one is the list
  // entry; the moves in between hand the buffers on.
  EXPECT_EQ(test_support::allocations_made_by([&] { stack.push(element); }), 3)
      << "pushing an lvalue copies its two strings once and makes one list entry";
  // Comes after the lvalue push because it gives up the element's strings; `element` is not read
  // again.
  EXPECT_EQ(test_support::allocations_made_by([&] { stack.push(std::move(element)); }), 1)
      << "pushing a moved element copies nothing and makes one list entry";
  // Both concatenations run inside the measured call, so their strings count here, next to the
  // list entry.
  EXPECT_EQ(test_support::allocations_made_by(
                [&] { stack.push(ScopeElement("class " + kLong, "ScopeStack " + kLong)); }),
            2 + 1)
      << "pushing a temporary makes its two strings once and one list entry";
  const std::string bottom = "\n  (namespace " + kLong + ",Orvanel " + kLong + ")";
  // `bottom` stands twice because the same element was pushed first by copy, then by move.
  EXPECT_EQ(shown(stack), bottom + bottom + "\n  (class " + kLong + ",ScopeStack " + kLong + ")");
}

TEST(ScopeStackAllocationTest, FailedShowLeavesTheStackAsItWas) {
  const std::string before = shown(two_deep());
  expect_every_allocation_failure_handled(
      two_deep,
      [](const ScopeStack& stack) {
        const StdoutDiscard discard;
        stack.show();
      },
      [&](const ScopeStack& stack) { EXPECT_EQ(shown(stack), before); });
}

TEST(ScopeElementAllocationTest, ConstructorMovesItsStringsIn) {
  std::string type = "namespace " + kLong;
  std::string name = "Orvanel " + kLong;
  std::vector<ScopeElement> elements;
  // Makes room for both elements beforehand, so that the vector's own array adds nothing to the
  // counts of 2 and 0 below.
  elements.reserve(2);
  EXPECT_EQ(test_support::allocations_made_by([&] { elements.emplace_back(type, name); }), 2)
      << "lvalue strings are copied once each, into the parameters";
  EXPECT_EQ(test_support::allocations_made_by(
                [&] { elements.emplace_back(std::move(type), std::move(name)); }),
            0)
      << "rvalue strings are moved all the way in, never copied";
  const std::string text = "(namespace " + kLong + ",Orvanel " + kLong + ")";
  EXPECT_EQ(elements.front().to_text(), text);
  EXPECT_EQ(elements.back().to_text(), text);
}

TEST(ScopeElementAllocationTest, FailedConstructionAndTextFormLeakNothing) {
  // Construction needs no earlier object, so the first callable returns an int that the second
  // ignores.
  expect_every_allocation_failure_handled(
      [] { return 0; }, [](int /*unused*/) { ScopeElement element(kLong, kLong); });
  // to_text throws std::bad_alloc when its stream has failed; without that, an allocation failing
  // inside the stream could end in a cut text and no exception.
  expect_every_allocation_failure_handled(
      [] { return ScopeElement(kLong, kLong); },
      [](const ScopeElement& element) { static_cast<void>(element.to_text()); });
}

}  // namespace
