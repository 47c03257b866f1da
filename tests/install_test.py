#!/usr/bin/env python3
"""Installs the build into a temporary prefix, then builds and runs a program of one's own
against the installed vio through find_package(vio)."""
import os
import subprocess
import sys
import tempfile

EXPECTED_FILES = ["bin/sawangles", "share/man/man1/sawangles.1", "lib/libvio.a",
                  "include/vio/vio.h", "lib/cmake/vio/vioConfig.cmake"]


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, **options)


def main():
    build_dir, example_dir = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, "prefix")
        run("cmake", "--install", build_dir, "--prefix", prefix)
        for path in EXPECTED_FILES:
            if not os.path.isfile(os.path.join(prefix, path)):
                sys.exit(f"the install holds no {path}")

        example_build = os.path.join(scratch, "example")
        run("cmake", "-S", example_dir, "-B", example_build, f"-DCMAKE_PREFIX_PATH={prefix}")
        run("cmake", "--build", example_build)
        out = run(os.path.join(example_build, "board_length"), input=b"\n7\n").stdout.decode()
        expected = "Stave length [450 mm] ? Staves [12] ? Board needed = 3,150 mm\n"
        if out != expected:
            sys.exit(f"the example printed {out!r}, not {expected!r}")

        installed = run(os.path.join(prefix, "bin", "sawangles"), input=b"6\n22.5\n").stdout
        if b"Blade tilt (butted) = 67.9378 deg\n" not in installed:
            sys.exit(f"the installed program printed {installed!r}")
    print("installed, and a program of its own built against it")


if __name__ == "__main__":
    main()
