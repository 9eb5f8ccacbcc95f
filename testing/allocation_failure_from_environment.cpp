// Linked only into the test-only builds of the programs: DEMOS_FAIL_ALLOCATION=N makes the Nth
// allocation of the run fail. The programs themselves never read it.
#include <cstdlib>

#include "allocation_hooks.h"

namespace {

bool arm_from_environment() {
  const char* const text = std::getenv("DEMOS_FAIL_ALLOCATION");
  if (text == nullptr) {
    return false;
  }
  const long n = std::strtol(text, nullptr, 10);
  if (n < 1) {
    return false;
  }
  test_support::report_allocation_failures(true);
  test_support::fail_allocation_after(n - 1);
  return true;
}

[[maybe_unused]] const bool armed = arm_from_environment();

}  // namespace
