// ScopeStack: building a stack push by push, and showing it, by depth.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "scope_stack.h"
#include "stdout_capture.h"

namespace {

ScopeStack stack_of_depth(std::int64_t depth) {
  const ScopeElement element("namespace", "Orvanel");
  ScopeStack stack;
  for (std::int64_t i = 0; i < depth; ++i) {
    stack.push(element);
  }
  return stack;
}

void scope_stack_push(benchmark::State& state) {
  const ScopeElement element("namespace", "Orvanel");
  for ([[maybe_unused]] auto _ : state) {
    ScopeStack stack;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      stack.push(element);
    }
    benchmark::DoNotOptimize(stack);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(scope_stack_push)->RangeMultiplier(4)->Range(16, 16'384)->Complexity();

void scope_stack_show(benchmark::State& state) {
  const ScopeStack stack = stack_of_depth(state.range(0));
  const test_support::StdoutDiscard discard;
  for ([[maybe_unused]] auto _ : state) {
    stack.show();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(scope_stack_show)->RangeMultiplier(4)->Range(16, 16'384)->Complexity();

}  // namespace
