#!/usr/bin/env python3
"""Measures a whole run of sawangles with two empty answers against the floor, a program that
reads the two answer lines and writes the same bytes with stdio (bench/baseline.cpp), and beside
it against that floor with the work every implementation must do: libm's cos, tan and atan and
the formatted result lines (bench/floor_with_math.cpp). All are built by one CMake build with
the same compiler and flags.

Figures: instructions (valgrind --tool=callgrind, repeatable), heap blocks (valgrind's "total
heap usage") and peak resident memory (the kernel's ru_maxrss, the least of several runs). Runs
use an empty environment, so that the loader's work does not depend on the caller's variables.

    bench/startup.py [build-dir]      # default: build-bench, configured and built if needed
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ANSWERS = b"\n\n"
GOALS = {"instructions": 1.2, "heap blocks": 1.0, "peak resident memory": 1.2}
RSS_RUNS = 20


def build(build_dir):
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--target", "sawangles", "baseline", "floor_with_math",
                    "peak_rss_static", "-j"],
                   check=True, stdout=subprocess.DEVNULL)


def valgrind(tool_args, program):
    run = subprocess.run(["valgrind", *tool_args, program], input=ANSWERS, env={},
                         capture_output=True, check=True)
    return run.stderr.decode()


def instructions(program):
    report = valgrind(["--tool=callgrind", "--callgrind-out-file=/dev/null"], program)
    return int(re.search(r"Collected : (\d+)", report).group(1))


def heap_blocks(program):
    report = valgrind(["--tool=memcheck"], program)
    return int(re.search(r"total heap usage: ([\d,]+) allocs", report).group(1).replace(",", ""))


def peak_rss_kib(launcher, program):
    """The least of several runs under bench/peak_rss, which reports on standard error."""
    def once():
        run = subprocess.run([launcher, program], input=ANSWERS, capture_output=True, check=True)
        return int(run.stderr)
    return min(once() for _ in range(RSS_RUNS))


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-bench"))
    build(build_dir)
    launcher = os.path.join(build_dir, "bench", "peak_rss_static")
    floor = os.path.join(build_dir, "bench", "baseline")
    floor_with_math = os.path.join(build_dir, "bench", "floor_with_math")
    program = os.path.join(build_dir, "saw", "sawangles")
    measures = {"instructions": instructions, "heap blocks": heap_blocks,
                "peak resident memory": lambda program: peak_rss_kib(launcher, program)}

    print("sawangles against the floor (bench/baseline.cpp), and beside it against the floor")
    print("with libm's cos, tan and atan and the formatted result lines (bench/floor_with_math.cpp)")
    print(f"{'figure':<22}{'floor':>10}{'with math':>11}{'sawangles':>11}"
          f"{'ratio':>7}{'goal':>6}{'':<9}{'to math':>8}")
    all_met = True
    for figure, measure in measures.items():
        bare, with_math, ours = measure(floor), measure(floor_with_math), measure(program)
        ratio = ours / bare
        met = ratio <= GOALS[figure]
        all_met &= met
        print(f"{figure:<22}{bare:>10,}{with_math:>11,}{ours:>11,}{ratio:>7.2f}{GOALS[figure]:>6.2f}"
              f"  {'met' if met else 'NOT MET':<7}{ours / with_math:>8.2f}")
    print("(peak resident memory in KiB)")
    print("all goals met" if all_met else "some goals are not met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
