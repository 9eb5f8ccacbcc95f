#include "program_output.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <system_error>

namespace {

std::terminate_handler previous_handler = nullptr;

// Out of the line count: it runs only in a process that ends through abort, which writes no
// coverage counts.
// GCOVR_EXCL_START
void flush_then_terminate() noexcept {
  try {
    std::cout.flush();
  } catch (...) {  // NOLINT(bugprone-empty-catch): ending anyway; the handler below reports
  }
  // The handler that was replaced ends the program: libstdc++'s and libc++abi's report the
  // exception first, MSVC's run time's does not.
  const std::terminate_handler next = previous_handler != nullptr ? previous_handler : std::abort;
  next();
}
// GCOVR_EXCL_STOP

}  // namespace

void keep_output_on_terminate() {
  const std::terminate_handler replaced = std::set_terminate(flush_then_terminate);
  // Installed twice, it must not hand on to itself.
  if (replaced != flush_then_terminate) {
    previous_handler = replaced;
  }
}

int finish_output(const char* program, int exit_code) {
  errno = 0;
  std::cout.flush();
  if (!std::cout.fail()) {
    return exit_code;
  }
  const int error = errno;
  std::cerr << program << ": write error";
  if (error != 0) {
    std::cerr << ": " << std::generic_category().message(error);
  }
  std::cerr << '\n';
  return 1;
}
