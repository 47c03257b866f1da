#!/usr/bin/env python3
"""An answer line of any length is consumed whole in bounded memory: 64 MiB of '7' with no line
end, through a pipe, take sawangles no more than 2 MiB of peak resident size beyond what two
short answers take (a build with sanitizers starts far larger than a plain one, so the limit is
on the growth).

    long_line_test.py PEAK_RSS SAWANGLES [MEBIBYTES]
"""
import subprocess
import sys
import threading

GROWTH_LIMIT_KIB = 2 * 1024


def peak_kib(launcher, program, chunks, chunk=b""):
    """Runs the program with `chunks` times `chunk` on standard input and returns its output,
    its peak resident size and its exit status."""
    run = subprocess.Popen([launcher, program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
    out = []
    reader = threading.Thread(target=lambda: out.append(run.stdout.read()))
    reader.start()
    for _ in range(chunks):
        run.stdin.write(chunk)
    run.stdin.close()
    reader.join()
    peak = int(run.stderr.read())
    return out[0], peak, run.wait()


def main():
    launcher, program = sys.argv[1], sys.argv[2]
    mebibytes = int(sys.argv[3]) if len(sys.argv) > 3 else 64
    _, short_kib, _ = peak_kib(launcher, program, 1, b"6\n22.5\n")
    out, long_kib, status = peak_kib(launcher, program, mebibytes, b"7" * (1 << 20))
    print(f"{mebibytes} MiB answer: peak resident size {long_kib:,} KiB, "
          f"{short_kib:,} KiB for short answers; exit status {status}")
    if status != 0:
        sys.exit("sawangles failed")
    if b"Number of sides = -1\n" not in out:  # the number saturates, then keeps 16 bits
        sys.exit(f"unexpected output {out[-300:]!r}")
    if long_kib - short_kib > GROWTH_LIMIT_KIB:
        sys.exit(f"the peak resident size grew by {long_kib - short_kib:,} KiB, more than "
                 f"{GROWTH_LIMIT_KIB:,}")


if __name__ == "__main__":
    main()
