// time_stamp: one reading of the local clock, formatted.
#include <benchmark/benchmark.h>

#include "format_time_stamp.h"
#include "time_stamp.h"

namespace {

// The loop over `state` needs it modifiable; cppcheck does not see that through the library.
// cppcheck-suppress constParameterCallback
void time_stamp_read_and_format(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(time_stamp());
  }
}
BENCHMARK(time_stamp_read_and_format);

// The loop over `state` needs it modifiable; cppcheck does not see that through the library.
// cppcheck-suppress constParameterCallback
void time_stamp_format_only(benchmark::State& state) {
  const CalendarFields fields{Year{2012}, Month{7}, Day{5}, Hour{9}, Minute{4}, Second{3}};
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(format_time_stamp(fields));
  }
}
BENCHMARK(time_stamp_format_only);

}  // namespace
