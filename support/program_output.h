// How every program ends its output: nothing written is lost, and a failed write is not success.
// Why each is needed, and the tests that hold them: support/README.md.
#pragma once

// Installs a terminate handler that flushes std::cout and then hands on to the handler it
// replaced, so that a program ended by an uncaught exception keeps the output it had written.
// Call it at the top of main.
void keep_output_on_terminate();

// Flushes std::cout. Returns `exit_code` when everything written has reached it; otherwise writes
// "<program>: write error" to std::cerr, followed by ": <reason>" where errno gives one, and
// returns 1.
[[nodiscard]] int finish_output(const char* program, int exit_code);
