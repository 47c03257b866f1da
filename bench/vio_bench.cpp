// Per-call costs of the vio routines and of saw_angles, beside one plain snprintf("%.9f").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>

#include "saw/saw_angles.h"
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

void vdec(benchmark::State& state, double value, const char* format) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(vio::vdec(&value, format));
  }
}
BENCHMARK_CAPTURE(vdec, thirty, 30.0, "lf");         // found at 0
BENCHMARK_CAPTURE(vdec, tenth, 0.1, "lf");           // at 1
BENCHMARK_CAPTURE(vdec, third, 1.0 / 3, "lf");       // at 9, after nine failures
BENCHMARK_CAPTURE(vdec, exponent, 12345.678, "le");  // at 7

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
BENCHMARK_CAPTURE(print, engineering, 12345.678, "le");

// Each iteration writes one answer into a pipe that is the program's standard input and has
// vin read it back: the cost includes the write and the read on the pipe.
void vin_on_a_pipe(benchmark::State& state) {
  int ends[2];
  const int saved = dup(STDIN_FILENO);
  if (pipe(ends) != 0 || saved < 0 || dup2(ends[0], STDIN_FILENO) < 0) {
    state.SkipWithError("no pipe");
    return;
  }
  double slope = 0;
  for (auto _ : state) {
    if (write(ends[1], "12.5\n", 5) != 5) state.SkipWithError("pipe write failed");
    vio::vin("Slope", &slope, "lf", 30.0, "deg");
    benchmark::DoNotOptimize(slope);
  }
  dup2(saved, STDIN_FILENO);
  close(saved);
  close(ends[0]);
  close(ends[1]);
  std::clearerr(stdin);
}
BENCHMARK(vin_on_a_pipe);

void saw_angles(benchmark::State& state, double slope) {
  std::int16_t sides = 6;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sides);
    benchmark::DoNotOptimize(slope);
    benchmark::DoNotOptimize(::saw_angles(sides, slope));
  }
}
BENCHMARK_CAPTURE(saw_angles, hexagon, 22.5);
BENCHMARK_CAPTURE(saw_angles, near_upright, 89.99999999);

}  // namespace

int main(int argc, char** argv) {
  // The routines write to standard output, which goes nowhere; the report goes to standard
  // error.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::ConsoleReporter report;
  report.SetOutputStream(&std::cerr);
  report.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return 0;
}
