#!/usr/bin/env python3
"""vin and vpr allocate nothing on the heap in a normal run: valgrind counts as many blocks
with the calls as without them (stdio's own buffers)."""
import re
import subprocess
import sys

ANSWERS = b"6\n22.5\nxyz\n"


def heap_blocks(probe, mode):
    run = subprocess.run(["valgrind", "--error-exitcode=3", probe, mode], input=ANSWERS,
                         capture_output=True, check=False)
    if run.returncode != 0:
        sys.exit(f"valgrind failed on {mode}:\n{run.stderr.decode()}")
    found = re.search(r"total heap usage: ([\d,]+) allocs", run.stderr.decode())
    if not found:
        sys.exit(f"no heap summary for {mode}:\n{run.stderr.decode()}")
    return int(found.group(1).replace(",", ""))


def main():
    probe = sys.argv[1]
    primed, calls = heap_blocks(probe, "primed"), heap_blocks(probe, "calls")
    print(f"heap blocks: {primed} without the calls, {calls} with them")
    if calls != primed:
        sys.exit("vin or vpr allocated on the heap")


if __name__ == "__main__":
    main()
