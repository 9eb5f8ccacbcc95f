// Linked only into the test-only builds of the programs: DEMOS_FAIL_ALLOCATION=N makes the Nth
// allocation of the run fail. The programs themselves never read it.
#include <cstdlib>
#include <string>

#include "allocation_hooks.h"
#include "quiet_abort.h"

namespace {

// The value of the environment variable `name`, or "" where it is not set.
std::string environment_value(const char* name) {
#if defined(_MSC_VER)
  // MSVC's run time flags std::getenv as unsafe (warning C4996); this is its own form of the call.
  char* value = nullptr;
  std::size_t size = 0;
  if (_dupenv_s(&value, &size, name) != 0 || value == nullptr) {
    return {};
  }
  std::string text(value);
  std::free(value);
  return text;
#else
  const char* const value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
#endif
}

bool arm_from_environment() {
  // Most runs armed here end through the uncaught std::bad_alloc, and so through abort.
  test_support::end_quietly_on_abort();
  const long n = std::strtol(environment_value("DEMOS_FAIL_ALLOCATION").c_str(), nullptr, 10);
  if (n < 1) {
    return false;
  }
  test_support::report_allocation_failures(true);
  test_support::fail_allocation_after(n - 1);
  return true;
}

[[maybe_unused]] const bool armed = arm_from_environment();

}  // namespace
