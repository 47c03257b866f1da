#!/usr/bin/env python3
"""The .deb packages, from the build's own tree (vio static) and from a tree built with
BUILD_SHARED_LIBS=ON: cpack makes sawangles and libvio-dev, and from the shared tree libvio1 as
well, on which libvio-dev then depends. lintian finds no error and no warning in any of them.
Each set installs with dpkg -i into a root of its own, where the programs run and a program of
one's own builds on libvio-dev and runs, and removes with dpkg -r, leaving no file behind.

    deb_test.py SOURCE_DIR BUILD_DIR VERSION PROGRAMS_FILE
"""
import glob
import gzip
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from programs import read_programs, run

EXAMPLE_OUT = "Stave length [450 mm] ? Staves [12] ? Board needed = 3,150 mm\n"


def packages_of(build_dir, scratch):
    """cpack's packages for the tree in build_dir: {package name: path}."""
    out_dir = os.path.join(scratch, "packages")
    run("cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
        "-B", out_dir)
    return {os.path.basename(path).split("_")[0]: path
            for path in glob.glob(os.path.join(out_dir, "*.deb"))}


def check_fields(packages, version):
    for name, path in packages.items():
        fields = run("dpkg-deb", "-f", path, "Package", "Version", "Depends")
        if f"Package: {name}\nVersion: {version}\n" not in fields:
            sys.exit(f"{name}'s control fields are {fields!r}")
        depends_on_library = f"libvio1 (= {version})" in fields
        if name == "libvio-dev" and depends_on_library != ("libvio1" in packages):
            sys.exit(f"libvio-dev's control fields are {fields!r}")
    summary = run("dpkg-deb", "-f", packages["sawangles"], "Description")
    if not summary.startswith("table-saw settings"):
        sys.exit(f"sawangles is described as {summary!r}")


def lintian(packages):
    """Every tag that lintian shows at the levels error and warning is a failure."""
    report = subprocess.run(["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0",
                             *packages.values()], capture_output=True, text=True, check=False)
    if report.returncode != 0:
        sys.exit(f"lintian:\n{report.stdout}{report.stderr}")


def dpkg_root(root):
    """A root of its own for dpkg: an empty database but for the packages that ours depend on,
    taken from the system's, so that their dependencies are met."""
    database = os.path.join(root, "var", "lib", "dpkg")
    for folder in ("info", "updates", "triggers"):
        os.makedirs(os.path.join(database, folder))
    open(os.path.join(database, "available"), "w", encoding="utf-8").close()
    with open(os.path.join(database, "status"), "w", encoding="utf-8") as status:
        for dependency in ("libc6",):
            status.write(run("dpkg-query", "-s", dependency) + "\n")
            name = run("dpkg-query", "-W", "-f", "${binary:Package}", dependency)
            open(os.path.join(database, "info", f"{name}.list"), "w", encoding="utf-8").close()


def dpkg(root, *arguments):
    # ldconfig and start-stop-daemon must be on the path; the log stays in the root.
    environment = dict(os.environ, PATH="/usr/sbin:/usr/bin:/sbin:/bin")
    return run("dpkg", f"--root={root}", f"--log={root}/dpkg.log", "--force-not-root",
               *arguments, env=environment)


def check_installed(source_dir, root, programs, scratch):
    """The installed programs run, and the example builds on the installed libvio-dev."""
    usr = os.path.join(root, "usr")
    for name in programs:
        for path in (f"bin/{name}", f"share/man/man1/{name}.1.gz"):
            if not os.path.isfile(os.path.join(usr, path)):
                sys.exit(f"the packages install no /usr/{path}")
    with gzip.open(os.path.join(usr, "share/man/man1/sawangles.1.gz"), "rt") as page:
        if not page.read().startswith(".TH SAWANGLES 1"):
            sys.exit("the packaged manual page is not the manual page")
    out = run(os.path.join(usr, "bin/sawangles"), input="6\n22.5\n")
    if not out.endswith("Miter gauge angle = 61.9244 deg\nBlade tilt (mitered) = 11.0311 deg\n"
                        "Blade tilt (butted) = 67.9378 deg\n"):
        sys.exit(f"the installed sawangles printed {out!r}")
    chart = run(os.path.join(usr, "bin/sawchart"), "--sides", "6", "--slopes", "80:80:1")
    if "   80  84.27\n" not in chart:
        sys.exit(f"the installed sawchart printed {chart!r}")
    cuts = run(os.path.join(usr, "bin/sawcuts"), input="\n" * 7)
    if "Plank length = " not in cuts:
        sys.exit(f"the installed sawcuts printed {cuts!r}")

    consumer = os.path.join(scratch, "consumer")
    run("cmake", "-S", os.path.join(source_dir, "examples", "board_length"), "-B", consumer,
        f"-DCMAKE_PREFIX_PATH={usr}")
    run("cmake", "--build", consumer)
    environment = dict(os.environ, LD_LIBRARY_PATH=os.path.join(usr, "lib"))
    out = run(os.path.join(consumer, "board_length"), input="\n7\n", env=environment)
    if out != EXAMPLE_OUT:
        sys.exit(f"the program built on the installed libvio-dev printed {out!r}")


def check_packages(source_dir, build_dir, version, programs, expected, scratch):
    packages = packages_of(build_dir, scratch)
    if sorted(packages) != sorted(expected):
        sys.exit(f"cpack made {sorted(packages)}, not {sorted(expected)}")
    check_fields(packages, version)
    lintian(packages)

    root = os.path.join(scratch, "root")
    dpkg_root(root)
    dpkg(root, "-i", *packages.values())
    check_installed(source_dir, root, programs, scratch)
    dpkg(root, "-r", *packages)
    left = []  # but dpkg's own database and log
    for folder, folders, names in os.walk(root):
        for name in folders + names:
            path = os.path.relpath(os.path.join(folder, name), root)
            if not path.startswith(("var", "dpkg.log")):
                left.append(path)
    if left:
        sys.exit(f"dpkg -r left {left}")
    print(f"{', '.join(sorted(os.path.basename(p) for p in packages.values()))}: lintian-clean, "
          "install, run, build a consumer and remove")


def shared_tree(source_dir, scratch):
    """A tree of its own built with BUILD_SHARED_LIBS=ON."""
    build = os.path.join(scratch, "build")
    run("cmake", "-S", source_dir, "-B", build, "-DBUILD_SHARED_LIBS=ON")
    run("cmake", "--build", build, "-j")
    return build


def main():
    source_dir, build_dir, version, programs_file = sys.argv[1:5]
    programs = list(read_programs(programs_file))
    with tempfile.TemporaryDirectory() as scratch:
        static, shared = os.path.join(scratch, "static"), os.path.join(scratch, "shared")
        os.mkdir(static)
        os.mkdir(shared)
        # The two sets side by side, each in a folder of its own.
        with ThreadPoolExecutor() as pool:
            checks = [pool.submit(check_packages, source_dir, build_dir, version, programs,
                                  ["sawangles", "libvio-dev"], static),
                      pool.submit(lambda: check_packages(
                          source_dir, shared_tree(source_dir, shared), version, programs,
                          ["sawangles", "libvio-dev", "libvio1"], shared))]
            for check in checks:
                check.result()  # a failure's SystemExit ends the test here


if __name__ == "__main__":
    main()
