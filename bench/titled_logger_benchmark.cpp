// TitledLogger: copy and insertion, by the length of both its title and its text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "stdout_capture.h"
#include "titled_logger.h"

namespace {

TitledLogger logger_of_length(const benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  TitledLogger logger(std::string(length, 't'));
  logger.append(length, 'x');
  return logger;
}

void titled_logger_copy(benchmark::State& state) {
  const TitledLogger logger = logger_of_length(state);
  for ([[maybe_unused]] auto _ : state) {
    TitledLogger copy(logger);
    benchmark::DoNotOptimize(copy);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(titled_logger_copy)->RangeMultiplier(4)->Range(16, 262'144)->Complexity();

void titled_logger_insert(benchmark::State& state) {
  const TitledLogger logger = logger_of_length(state);
  test_support::DiscardingBuffer buffer;
  std::ostream out(&buffer);
  for ([[maybe_unused]] auto _ : state) {
    out << logger;
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(titled_logger_insert)->RangeMultiplier(4)->Range(16, 262'144)->Complexity();

}  // namespace
