// Test-only program whose allocations are known: twelve, each followed by a line of its output
// that names it, so that the allocation failure check must make each of them fail in a run of its
// own, in order, and then see the whole run: run N stops after N - 1 lines. Twelve, so that the
// failure points are proven past the one-digit numbers. It writes with the C library's stdio,
// which allocates nothing through operator new, and flushes each line, so that nothing written is
// lost when a failure aborts it.
#include <array>
#include <cstdio>
#include <memory>

#include "allocation_hooks.h"

int main() {
  std::array<std::unique_ptr<int>, 12> blocks;
  int number = 0;
  for (auto& block : blocks) {
    ++number;
    block = std::make_unique<int>(number);
    // Kept, so that an optimised build makes every allocation too.
    test_support::keep(block.get());
    static_cast<void>(std::printf("after allocation %d\n", *block));
    static_cast<void>(std::fflush(stdout));
  }
  return 0;
}
