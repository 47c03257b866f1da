#!/usr/bin/env python3
"""Measures a whole run of sawangles with two empty answers against the floor with the work
every implementation must do (bench/floor_with_math.cpp: the answers read, libm's exact
reduction, sine, cosine, arcsine and arctangent, the formatted result lines), and shows beside
it the bare floor, a program that only reads the two lines and writes the same bytes with stdio
(bench/baseline.cpp). All are built by one CMake build with the same compiler and flags.

Figures: instructions (valgrind --tool=callgrind, which counts the same for the same binary and
input whatever the machine is doing), heap blocks (valgrind's "total heap usage") and peak
resident memory (the kernel's ru_maxrss, the least of several runs with the address space laid
out the same each time: with random placement the loader's fault-around maps a varying number
of library pages, and the figure wandered by 5 per cent from run to run). Runs use an empty
environment, so that the loader's work does not depend on the caller's variables. The exit
status is 1 when a goal is missed.

    bench/startup.py [build-dir]      # default: build-bench, configured and built if needed
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests"))
from programs import read_programs  # noqa: E402
# A run as measured: the command line after the program's name and the answers it reads. Every
# companion runs as a user first meets it: no arguments, an empty answer to each question.
SAWANGLES = ([], b"\n\n")
COMPANION_RUN = ([], b"\n" * 16)
# A command that has nothing to answer without its measurement runs its manual's first example.
COMPANION_RUNS = {"sawfix": (["--sides", "6", "--slope", "80", "--tilt", "29.5", "--ring-gap", "1.2",
                              "--open", "outside"], b"")}
# sawangles over floor_with_math, at most.
GOALS = {"instructions": 1.15, "heap blocks": 1.0, "peak resident memory": 1.05}
RSS_RUNS = 5


def build(build_dir):
    """Configures and builds the programs and the floors; returns {program: path}."""
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
                    "-DSAWANGLES_BENCHMARKS=ON"], check=True, stdout=subprocess.DEVNULL)
    programs = read_programs(os.path.join(build_dir, "programs.txt"))
    subprocess.run(["cmake", "--build", build_dir, "--target", *programs,
                    "baseline", "floor_with_math", "peak_rss_static", "-j"],
                   check=True, stdout=subprocess.DEVNULL)
    return programs


def valgrind(tool_args, program, run_as=SAWANGLES):
    args, answers = run_as
    run = subprocess.run(["valgrind", *tool_args, program, *args], input=answers, env={},
                         capture_output=True, check=True)
    return run.stderr.decode()


def instructions(program, run_as=SAWANGLES):
    report = valgrind(["--tool=callgrind", "--callgrind-out-file=/dev/null"], program, run_as)
    return int(re.search(r"Collected : (\d+)", report).group(1))


def heap_blocks(program, run_as=SAWANGLES):
    report = valgrind(["--tool=memcheck"], program, run_as)
    return int(re.search(r"total heap usage: ([\d,]+) allocs", report).group(1).replace(",", ""))


def peak_rss_kib(launcher, program, run_as=SAWANGLES):
    """The least of several runs under bench/peak_rss, which reports on standard error."""
    args, answers = run_as

    def once():
        run = subprocess.run(["setarch", "--addr-no-randomize", launcher, program, *args],
                             input=answers, capture_output=True, check=True)
        return int(run.stderr)
    return min(once() for _ in range(RSS_RUNS))


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-bench"))
    programs = build(build_dir)
    launcher = os.path.join(build_dir, "bench", "peak_rss_static")
    floor = os.path.join(build_dir, "bench", "baseline")
    floor_with_math = os.path.join(build_dir, "bench", "floor_with_math")
    program = programs.pop("sawangles")
    measures = {"instructions": instructions, "heap blocks": heap_blocks,
                "peak resident memory": lambda program, run_as=SAWANGLES:
                peak_rss_kib(launcher, program, run_as)}

    print("sawangles against the floor with the work every implementation must do")
    print("(bench/floor_with_math.cpp), beside the bare floor (bench/baseline.cpp)")
    print(f"{'figure':<22}{'bare floor':>11}{'with math':>11}{'sawangles':>11}"
          f"{'ratio':>7}{'goal':>6}")
    all_met = True
    for figure, measure in measures.items():
        bare, with_math, ours = measure(floor), measure(floor_with_math), measure(program)
        ratio = ours / with_math
        met = ratio <= GOALS[figure]
        all_met &= met
        print(f"{figure:<22}{bare:>11,}{with_math:>11,}{ours:>11,}{ratio:>7.3f}"
              f"{GOALS[figure]:>6.2f}  {'met' if met else 'NOT MET'}")
    print("(peak resident memory in KiB)")
    print("all goals met" if all_met else "some goals are not met")

    # The companions, beside sawangles (no goals): sawchart's default chart, sawcuts' defaults.
    print(f"\n{'figure':<22}{'sawangles':>11}" + "".join(f"{name:>11}" for name in programs))
    for figure, measure in measures.items():
        row = [measure(program)] + [measure(path, COMPANION_RUNS.get(name, COMPANION_RUN))
                                    for name, path in programs.items()]
        print(f"{figure:<22}" + "".join(f"{value:>11,}" for value in row))
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())
