#!/usr/bin/env python3
"""Builds the .deb with cpack, checks its contents and runs lintian on it (no error, no
warning), then unpacks it with dpkg-deb into a temporary folder and runs the unpacked program.

    deb_test.py BUILD_DIR VERSION PROGRAMS_FILE
"""
import glob
import gzip
import os
import subprocess
import sys
import tempfile

from programs import read_programs, run

# Beside each program and its manual page.
FILES = ["usr/share/doc/sawangles/copyright", "usr/share/doc/sawangles/changelog.gz",
         "usr/share/doc/sawangles/angles.svg"]


def main():
    build_dir, version, programs_file = sys.argv[1:4]
    files = FILES + [path for name in read_programs(programs_file)
                     for path in (f"usr/bin/{name}", f"usr/share/man/man1/{name}.1.gz")]
    with tempfile.TemporaryDirectory() as scratch:
        run("cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
            "-B", scratch)
        packages = glob.glob(os.path.join(scratch, "*.deb"))
        if len(packages) != 1:
            sys.exit(f"cpack made {packages}, not one package")
        package = packages[0]
        fields = run("dpkg-deb", "-f", package, "Package", "Description")
        if not fields.startswith("Package: sawangles\nDescription: table-saw settings"):
            sys.exit(f"the package's control fields are {fields!r}")

        # Every tag lintian shows at the levels error and warning is a failure.
        report = subprocess.run(["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0",
                                 package], capture_output=True, text=True, check=False)
        if report.returncode != 0:
            sys.exit(f"lintian:\n{report.stdout}{report.stderr}")

        root = os.path.join(scratch, "root")
        run("dpkg-deb", "-x", package, root)
        for path in files:
            if not os.path.isfile(os.path.join(root, path)):
                sys.exit(f"the package holds no {path}")
        with gzip.open(os.path.join(root, "usr/share/man/man1/sawangles.1.gz"), "rt") as page:
            if not page.read().startswith(".TH SAWANGLES 1"):
                sys.exit("the packaged manual page is not the manual page")
        out = run(os.path.join(root, "usr/bin/sawangles"), input="6\n22.5\n")
        if not out.endswith("Miter gauge angle = 61.9244 deg\nBlade tilt (mitered) = 11.0311 deg\n"
                            "Blade tilt (butted) = 67.9378 deg\n"):
            sys.exit(f"the unpacked program printed {out!r}")
        chart = run(os.path.join(root, "usr/bin/sawchart"), "--sides", "6", "--slopes", "80:80:1")
        if "   80  84.27\n" not in chart:
            sys.exit(f"the unpacked sawchart printed {chart!r}")
        cuts = run(os.path.join(root, "usr/bin/sawcuts"), input="\n" * 7)
        if "Plank length = " not in cuts:
            sys.exit(f"the unpacked sawcuts printed {cuts!r}")
    print(f"{os.path.basename(package)} is lintian-clean, unpacks and runs")


if __name__ == "__main__":
    main()
