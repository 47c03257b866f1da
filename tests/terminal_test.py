#!/usr/bin/env python3
"""Runs sawangles on a pseudo-terminal as a person would: waits for each prompt to appear
before typing the answer, then compares the whole screen."""
import os
import pty
import select
import sys
import time

EXPECTED_SCREEN = """\
TABLE SAW ANGLES FOR POLYGONAL FORMS

Number of sides [4] ? 6
Slope [30 deg] ? 22.5

Number of sides = 6
Slope = 22.5000 deg
Miter gauge angle = 61.9244 deg
Blade tilt (mitered) = 11.0311 deg
Blade tilt (butted) = 67.9378 deg
"""


def read_until(fd, screen, wanted, timeout=10.0):
    """Reads the terminal until `wanted` is on the screen; fails if it never appears."""
    deadline = time.monotonic() + timeout
    while wanted not in screen:
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"never saw {wanted!r}; the screen holds {screen!r}")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            try:
                chunk = os.read(fd, 4096)
            except OSError:  # the program has ended and closed the terminal
                chunk = b""
            if not chunk:
                sys.exit(f"the program ended before {wanted!r}; the screen holds {screen!r}")
            screen += chunk.decode()
    return screen


def read_to_end(fd, screen):
    while True:
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            return screen
        if not chunk:
            return screen
        screen += chunk.decode()


def main():
    program = sys.argv[1]
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program])

    screen = read_until(fd, "", "Number of sides [4] ? ")
    # Nothing more may come until the answer is typed: the program waits on the first prompt.
    ready, _, _ = select.select([fd], [], [], 0.3)
    if ready:
        sys.exit("output arrived before the first answer was typed")
    os.write(fd, b"6\r")  # Enter on a terminal sends a carriage return
    screen = read_until(fd, screen, "Slope [30 deg] ? ")
    os.write(fd, b"22.5\r")
    screen = read_to_end(fd, screen)
    _, status = os.waitpid(pid, 0)

    seen = screen.replace("\r\n", "\n")
    if seen != EXPECTED_SCREEN:
        sys.exit(f"the screen differs:\n{seen}\n--- expected ---\n{EXPECTED_SCREEN}")
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"exit status {status}")
    print("the terminal dialogue matches")


if __name__ == "__main__":
    main()
