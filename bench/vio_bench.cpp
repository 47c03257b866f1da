// Per-call costs of the vio routines and of saw_angles, beside one plain snprintf("%.9f").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "saw_angles.h"
#include "vio/vio.h"

namespace {

void snprintf_nine_decimals(benchmark::State& state) {
  double value = 1.0 / 3;
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.9f", value));
  }
}
BENCHMARK(snprintf_nine_decimals);

void cf(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vio::cf("lf deg"));
}
BENCHMARK(cf);

void vdec(benchmark::State& state) {
  const double value = state.range(0) == 0 ? 30.0 : 1.0 / 3;  // found at 0, and at 9
  for (auto _ : state) benchmark::DoNotOptimize(vio::vdec(&value, "lf"));
}
BENCHMARK(vdec)->Arg(0)->Arg(9)->ArgName("decimals");

template <class T>
void print(benchmark::State& state, T value, const char* format) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    vio::vpr("", &value, format);
  }
}
BENCHMARK_CAPTURE(print, integer, std::int32_t{1234567}, "ld");
BENCHMARK_CAPTURE(print, one_decimal, 2.5, "lf");
BENCHMARK_CAPTURE(print, nine_decimals, 1.0 / 3, "lf");
BENCHMARK_CAPTURE(print, engineering, 0.000123, "le");

// Each iteration writes one answer into the pipe and has vin read it back: the cost includes
// the write and the read on the pipe.
void vin_on_a_pipe(benchmark::State& state) {
  int ends[2];
  if (pipe(ends) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  std::FILE* const saved = stdin;
  stdin = fdopen(ends[0], "r");
  double slope = 0;
  for (auto _ : state) {
    if (write(ends[1], "12.5\n", 5) != 5) state.SkipWithError("pipe write failed");
    vio::vin("Slope", &slope, "lf", 30.0, "deg");
    benchmark::DoNotOptimize(slope);
  }
  std::fclose(stdin);
  close(ends[1]);
  stdin = saved;
}
BENCHMARK(vin_on_a_pipe);

void saw_angles(benchmark::State& state) {
  std::int16_t sides = 6;
  double slope = 22.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sides);
    benchmark::DoNotOptimize(slope);
    benchmark::DoNotOptimize(::saw_angles(sides, slope));
  }
}
BENCHMARK(saw_angles);

}  // namespace

int main(int argc, char** argv) {
  // The routines write to C's stdout; the report goes to std::cout, which keeps its own stream.
  stdout = std::fopen("/dev/null", "w");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
