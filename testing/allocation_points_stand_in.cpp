// Test-only program whose allocations are known: three, each after a line of its output, so that
// the allocation failure check must make each of them fail in a run of its own, in order, and
// then see the whole run. It writes with the C library's stdio, which allocates nothing through
// operator new, and flushes each line, so that nothing written is lost when a failure aborts it.
#include <cstdio>
#include <memory>

namespace {

void write_line(const char* text) {
  static_cast<void>(std::fputs(text, stdout));
  static_cast<void>(std::fflush(stdout));
}

}  // namespace

int main() {
  write_line("before the first allocation\n");
  const auto first = std::make_unique<int>(1);
  write_line("before the second\n");
  const auto second = std::make_unique<int>(2);
  write_line("before the third\n");
  const auto third = std::make_unique<int>(3);
  write_line("after all three\n");
  return *first + *second + *third == 6 ? 0 : 1;
}
