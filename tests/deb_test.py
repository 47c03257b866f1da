#!/usr/bin/env python3
"""Builds the .deb with cpack, unpacks it with dpkg-deb into a temporary folder and runs the
unpacked program on a piped dialogue."""
import glob
import os
import subprocess
import sys
import tempfile


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, **options)


def main():
    build_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        run("cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
            "-B", scratch)
        packages = glob.glob(os.path.join(scratch, "*.deb"))
        if len(packages) != 1:
            sys.exit(f"cpack made {packages}, not one package")
        fields = run("dpkg-deb", "-f", packages[0], "Package", "Description").stdout.decode()
        if not fields.startswith("Package: sawangles\nDescription: table-saw settings"):
            sys.exit(f"the package's control fields are {fields!r}")

        root = os.path.join(scratch, "root")
        run("dpkg-deb", "-x", packages[0], root)
        for path in ["usr/bin/sawangles", "usr/share/man/man1/sawangles.1"]:
            if not os.path.isfile(os.path.join(root, path)):
                sys.exit(f"the package holds no {path}")
        out = run(os.path.join(root, "usr/bin/sawangles"), input=b"6\n22.5\n").stdout.decode()
        if not out.endswith("Miter gauge angle = 61.9244 deg\nBlade tilt (mitered) = 11.0311 deg\n"
                            "Blade tilt (butted) = 67.9378 deg\n"):
            sys.exit(f"the unpacked program printed {out!r}")
    print(f"{os.path.basename(packages[0])} unpacks and runs")


if __name__ == "__main__":
    main()
