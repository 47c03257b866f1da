#!/usr/bin/env python3
"""vio as others install and embed it. The build's own install tree (static), and a shared
build's, each used from a CMake consumer (the typed example), a pkg-config consumer and a C++17
consumer of the pointer calls; the shared library's SONAME and exported names; and a project
that adds the tree as a subdirectory where GoogleTest is not to be found.

    install_test.py SOURCE_DIR BUILD_DIR COMPILER VERSION PROGRAMS_FILE
"""
import os
import re
import subprocess
import sys
import tempfile

from programs import read_programs, run

# Beside each program and its manual page.
INSTALLED_FILES = ["share/doc/sawangles/copyright", "share/doc/sawangles/changelog.gz",
                   "share/doc/sawangles/angles.svg", "include/vio/vio.h",
                   "lib/cmake/vio/vioConfig.cmake", "lib/cmake/vio/vioConfigVersion.cmake",
                   "lib/pkgconfig/vio.pc"]
EXAMPLE_OUT = "Stave length [450 mm] ? Staves [12] ? Board needed = 3,150 mm\n"


def cmake_project(source, build, *definitions):
    run("cmake", "-S", source, "-B", build, *definitions)
    run("cmake", "--build", build, "-j")


def consumers(source_dir, compiler, prefix, scratch, environment):
    """The three consumers on one install tree."""
    example = os.path.join(source_dir, "examples", "board_length")
    cmake_project(example, os.path.join(scratch, "cmake"), f"-DCMAKE_PREFIX_PATH={prefix}")
    out = run(os.path.join(scratch, "cmake", "board_length"), input="\n7\n", env=environment)
    if out != EXAMPLE_OUT:
        sys.exit(f"the CMake consumer printed {out!r}")

    pc_env = dict(environment, PKG_CONFIG_PATH=os.path.join(prefix, "lib", "pkgconfig"))
    flags = run("pkg-config", "--cflags", "--libs", "vio", env=pc_env).split()
    program = os.path.join(scratch, "pkg_config_consumer")
    run(compiler, "-std=c++20", os.path.join(example, "main.cpp"), "-o", program, *flags)
    out = run(program, input="\n7\n", env=environment)
    if out != EXAMPLE_OUT:
        sys.exit(f"the pkg-config consumer printed {out!r}")

    cxx17 = os.path.join(source_dir, "tests", "consumers", "cxx17")
    cmake_project(cxx17, os.path.join(scratch, "cxx17"), f"-DCMAKE_PREFIX_PATH={prefix}")
    out = run(os.path.join(scratch, "cxx17", "cxx17_consumer"), input="8\n", env=environment)
    if out != "Sides [6] ? Sides = 8\n":
        sys.exit(f"the C++17 consumer printed {out!r}")


def check_shared_library(prefix):
    library = os.path.join(prefix, "lib", "libvio.so.1")
    dynamic = run("readelf", "-d", library)
    if "Library soname: [libvio.so.1]" not in dynamic:
        sys.exit(f"libvio.so.1 has no SONAME libvio.so.1:\n{dynamic}")
    names = run("nm", "-D", "-C", "--defined-only", library)
    exported = sorted(re.sub(r"\(.*", "", line.split(" ", 2)[2])
                      for line in names.splitlines() if " T " in line)
    public = ["vio::cf", "vio::detail::print_as", "vio::detail::prompt_as", "vio::vdec",
              "vio::vin", "vio::vpr"]
    if exported != public:
        sys.exit(f"libvio.so exports {exported}, not just {public}")


def main():
    source_dir, build_dir, compiler, version, programs_file = sys.argv[1:6]
    installed_files = INSTALLED_FILES + [path for name in read_programs(programs_file)
                                         for path in (f"bin/{name}", f"share/man/man1/{name}.1.gz")]
    with tempfile.TemporaryDirectory() as scratch:
        static_prefix = os.path.join(scratch, "static")
        run("cmake", "--install", build_dir, "--prefix", static_prefix)
        for path in installed_files + ["lib/libvio.a"]:
            if not os.path.isfile(os.path.join(static_prefix, path)):
                sys.exit(f"the install holds no {path}")
        installed = run(os.path.join(static_prefix, "bin", "sawangles"), input="6\n22.5\n")
        if "Blade tilt (butted) = 67.9378 deg\n" not in installed:
            sys.exit(f"the installed program printed {installed!r}")
        os.mkdir(os.path.join(scratch, "on_static"))
        consumers(source_dir, compiler, static_prefix, os.path.join(scratch, "on_static"),
                  dict(os.environ))

        shared_build, shared_prefix = os.path.join(scratch, "shared_build"), os.path.join(
            scratch, "shared")
        run("cmake", "-S", source_dir, "-B", shared_build, "-DBUILD_SHARED_LIBS=ON")
        run("cmake", "--build", shared_build, "--target", "vio", "-j")
        run("cmake", "--install", shared_build, "--prefix", shared_prefix,
            "--component", "development")
        check_shared_library(shared_prefix)
        os.mkdir(os.path.join(scratch, "on_shared"))
        consumers(source_dir, compiler, shared_prefix, os.path.join(scratch, "on_shared"),
                  dict(os.environ, LD_LIBRARY_PATH=os.path.join(shared_prefix, "lib")))

        subdirectory = os.path.join(source_dir, "tests", "consumers", "subdirectory")
        embedded = os.path.join(scratch, "subdirectory")
        cmake_project(subdirectory, embedded, f"-DSAWANGLES_SOURCE_DIR={source_dir}",
                      "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON")
        if run(os.path.join(embedded, "board_length"), input="\n7\n") != EXAMPLE_OUT:
            sys.exit("the project that embeds the tree built a program that differs")
    print("installed static and shared; CMake, pkg-config, C++17 and subdirectory consumers work")


if __name__ == "__main__":
    main()
