// Matrix: construction, copy, assignment and show of an n x n matrix, against n * n elements.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "matrix.h"
#include "stdout_capture.h"

namespace {

std::size_t side(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

void set_elements(benchmark::State& state) {
  state.SetComplexityN(state.range(0) * state.range(0));
}

void matrix_construct(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Matrix m(side(state), side(state));
    benchmark::DoNotOptimize(m);
  }
  set_elements(state);
}

void matrix_copy(benchmark::State& state) {
  const Matrix source(side(state), side(state));
  for ([[maybe_unused]] auto _ : state) {
    Matrix copy(source);
    benchmark::DoNotOptimize(copy);
  }
  set_elements(state);
}

void matrix_assign(benchmark::State& state) {
  const Matrix source(side(state), side(state));
  Matrix target(side(state), side(state));
  for ([[maybe_unused]] auto _ : state) {
    target = source;
    benchmark::DoNotOptimize(target);
  }
  set_elements(state);
}

void matrix_show(benchmark::State& state) {
  const Matrix m(side(state), side(state));
  const test_support::StdoutDiscard discard;
  for ([[maybe_unused]] auto _ : state) {
    m.show();
  }
  set_elements(state);
}

BENCHMARK(matrix_construct)->RangeMultiplier(2)->Range(8, 512)->Complexity();
BENCHMARK(matrix_copy)->RangeMultiplier(2)->Range(8, 512)->Complexity();
BENCHMARK(matrix_assign)->RangeMultiplier(2)->Range(8, 512)->Complexity();
BENCHMARK(matrix_show)->RangeMultiplier(2)->Range(8, 512)->Complexity();

}  // namespace
