#!/usr/bin/env python3
"""vio and the programs as others install and embed them. The build's own tree (vio static) and
a tree built with BUILD_SHARED_LIBS=ON are each installed whole: the programs of both run and
carry vio in themselves, and a CMake consumer (the example), a pkg-config consumer and a C++11
consumer work on each install. The shared library has its SONAME, exports vio's functions and
nothing else, and needs no C++ runtime. A project that adds the tree as a subdirectory, where
GoogleTest is not to be found, builds the example too.

    install_test.py SOURCE_DIR BUILD_DIR COMPILER PROGRAMS_FILE
"""
import os
import re
import sys
import tempfile

from programs import read_programs, run

# Beside each program and its manual page.
INSTALLED_FILES = ["share/doc/sawangles/copyright", "share/doc/sawangles/changelog.gz",
                   "share/doc/sawangles/angles.svg", "include/vio/vio.h", "lib/libvio.a",
                   "lib/cmake/vio/vioConfig.cmake", "lib/cmake/vio/vioConfigVersion.cmake",
                   "share/pkgconfig/vio.pc"]
SHARED_FILES = ["lib/libvio.so.1", "lib/libvio.so"]
EXAMPLE_OUT = "Stave length [450 mm] ? Staves [12] ? Board needed = 3,150 mm\n"
CXX11_OUT = "Sides [6] ? Slope [30 deg] ? Sides = 8\nvpr ERROR\nno value\n"
# What libvio.so.1 exports: vio.h's functions.
EXPORTED = ["vio::cf", "vio::detail::decimals_as", "vio::detail::print_as",
            "vio::detail::prompt_as", "vio::vdec", "vio::vin", "vio::vline", "vio::vpr"]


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

    pc_env = dict(environment, PKG_CONFIG_PATH=os.path.join(prefix, "share", "pkgconfig"))
    flags = run("pkg-config", "--cflags", "--libs", "vio", env=pc_env).split()
    program = os.path.join(scratch, "pkg_config_consumer")
    run(compiler, "-std=c++20", os.path.join(example, "main.cpp"), "-o", program, *flags)
    out = run(program, input="\n7\n", env=environment)
    if out != EXAMPLE_OUT:
        sys.exit(f"the pkg-config consumer printed {out!r}")

    cxx11 = os.path.join(source_dir, "tests", "consumers", "cxx11")
    cmake_project(cxx11, os.path.join(scratch, "cxx11"), f"-DCMAKE_PREFIX_PATH={prefix}")
    out = run(os.path.join(scratch, "cxx11", "cxx11_consumer"), input="8\nsteep\n",
              env=environment)
    if out != CXX11_OUT:
        sys.exit(f"the C++11 consumer printed {out!r}")


def needed(binary):
    """The shared libraries that an ELF file names as NEEDED."""
    return re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", run("readelf", "-d", binary))


def check_tree(prefix, programs, files):
    """The files are there, and each program runs with vio inside it."""
    for path in files + [path for name in programs
                         for path in (f"bin/{name}", f"share/man/man1/{name}.1.gz")]:
        if not os.path.lexists(os.path.join(prefix, path)):
            sys.exit(f"{prefix} holds no {path}")
    for name in programs:
        program = os.path.join(prefix, "bin", name)
        if any(library.startswith("libvio") for library in needed(program)):
            sys.exit(f"{program} needs {needed(program)}: vio is not linked into it")
    installed = run(os.path.join(prefix, "bin", "sawangles"), input="6\n22.5\n")
    if "Blade tilt (butted) = 67.9378 deg\n" not in installed:
        sys.exit(f"the installed program printed {installed!r}")


def check_shared_library(prefix):
    library = os.path.join(prefix, "lib", "libvio.so.1")
    dynamic = run("readelf", "-d", library)
    if "Library soname: [libvio.so.1]" not in dynamic:
        sys.exit(f"libvio.so.1 has no SONAME libvio.so.1:\n{dynamic}")
    runtime = [name for name in needed(library) if name.startswith(("libstdc++", "libgcc_s"))]
    if runtime:
        sys.exit(f"libvio.so.1 needs the C++ runtime: {runtime}")
    names = run("nm", "-D", "-C", "--defined-only", library)
    print(f"nm -D --defined-only libvio.so.1:\n{names}")
    exported = sorted(re.sub(r"\(.*", "", line.split(" ", 2)[2]) for line in names.splitlines())
    if exported != EXPORTED:
        sys.exit(f"libvio.so.1 exports {exported}, not just {EXPORTED}")


def main():
    source_dir, build_dir, compiler, programs_file = sys.argv[1:5]
    programs = list(read_programs(programs_file))
    with tempfile.TemporaryDirectory() as scratch:
        static_prefix = os.path.join(scratch, "static")
        run("cmake", "--install", build_dir, "--prefix", static_prefix)
        check_tree(static_prefix, programs, INSTALLED_FILES)
        os.mkdir(os.path.join(scratch, "on_static"))
        consumers(source_dir, compiler, static_prefix, os.path.join(scratch, "on_static"),
                  dict(os.environ))

        shared_build = os.path.join(scratch, "shared_build")
        shared_prefix = os.path.join(scratch, "shared")
        cmake_project(source_dir, shared_build, "-DBUILD_SHARED_LIBS=ON")
        run("cmake", "--install", shared_build, "--prefix", shared_prefix)
        check_tree(shared_prefix, programs, INSTALLED_FILES + SHARED_FILES)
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
    print("installed static and shared, programs from both; CMake, pkg-config, C++11 and "
          "subdirectory consumers work")


if __name__ == "__main__":
    main()
