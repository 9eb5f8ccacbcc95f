// Test-only program: writes a mark and ends through an uncaught exception, with the terminate
// handler installed as the programs install it (twice over with the argument "twice").
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "program_output.h"
#include "quiet_abort.h"

int main(int argc, char* argv[]) {
  test_support::end_quietly_on_abort();
  keep_output_on_terminate();
  if (argc > 1 && std::string_view(argv[1]) == "twice") {
    keep_output_on_terminate();
  }
  std::cout << "written before the throw";
  // Ending through an uncaught exception is what this program is for.
  // cppcheck-suppress throwInEntryPoint
  throw std::runtime_error("thrown on purpose");
}
