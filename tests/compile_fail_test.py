#!/usr/bin/env python3
"""A call whose format names another kind than its variable's does not compile, and the
compiler's message says what the format names: the source's "expect:" line. The same source
with -DFITS, whose format fits, compiles, so that nothing else is what fails.

    compile_fail_test.py COMPILER INCLUDE_DIR SOURCE
"""
import re
import subprocess
import sys


def compile_only(compiler, include_dir, source, *flags):
    return subprocess.run([compiler, "-std=c++20", "-fsyntax-only", f"-I{include_dir}", *flags,
                           source], capture_output=True, text=True, check=False)


def main():
    compiler, include_dir, source = sys.argv[1:4]
    expected = re.search(r"expect: (\S+)", open(source, encoding="utf-8").read()).group(1)
    fits = compile_only(compiler, include_dir, source, "-DFITS")
    if fits.returncode != 0:
        sys.exit(f"the fitting call does not compile either:\n{fits.stderr}")
    refused = compile_only(compiler, include_dir, source)
    if refused.returncode == 0:
        sys.exit("the call compiles, though its format names another kind")
    if expected not in refused.stderr:
        sys.exit(f"the message does not say {expected}:\n{refused.stderr}")
    print(f"refused, saying {expected}")


if __name__ == "__main__":
    main()
