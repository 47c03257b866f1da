#!/usr/bin/env python3
"""An answer line of any length is consumed whole in bounded memory: 64 MiB of '7' with no line
end, through a pipe, take sawangles a peak resident size under 8 MiB.

    long_line_test.py PEAK_RSS SAWANGLES [MEBIBYTES]
"""
import subprocess
import sys
import threading

LIMIT_KIB = 8 * 1024


def main():
    launcher, program = sys.argv[1], sys.argv[2]
    mebibytes = int(sys.argv[3]) if len(sys.argv) > 3 else 64
    run = subprocess.Popen([launcher, program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
    out = []
    reader = threading.Thread(target=lambda: out.append(run.stdout.read()))
    reader.start()
    chunk = b"7" * (1 << 20)
    for _ in range(mebibytes):
        run.stdin.write(chunk)
    run.stdin.close()
    reader.join()
    peak_kib = int(run.stderr.read())
    status = run.wait()
    print(f"{mebibytes} MiB answer: peak resident size {peak_kib:,} KiB, exit status {status}")
    if status != 0:
        sys.exit("sawangles failed")
    if b"Number of sides = -1\n" not in out[0]:  # the number saturates, then keeps 16 bits
        sys.exit(f"unexpected output {out[0][-300:]!r}")
    if peak_kib >= LIMIT_KIB:
        sys.exit(f"the peak resident size is {peak_kib:,} KiB, not under {LIMIT_KIB:,}")


if __name__ == "__main__":
    main()
