#!/usr/bin/env python3
"""Compares the printed settings with a reference worked out to 50 digits with the true pi.

For N sides and a slope s (the real that was read), theta = 180 / N:
  gauge   M  = atan(1 / (cos s tan theta)), in (-90, 90);
  mitered tm = sign(cos s) asin(sin s |sin theta|);
  butted     = 90 - 2 |tm|, negated where tan s < 0.
Where cos s is 0 the settings are the limits from the side of the nearer flat slope (90 and
-270 give 90 / theta / 90 - 2 theta, -90 and 270 their mirror image); where sin s is 0 the
tilts are 0 and 90. A printed value is right when it is the reference rounded to four decimals,
either neighbour where the reference lies within 1e-9 of a rounding boundary, and never -0.0000.

    settings_reference.py SWEEP_PROGRAM [--full]

Without --full: a few side counts over the bands around +-90, +-180, +-270 and +-360. With it:
N = 3..24, 100, 1000, 32767 by slopes -360..360 in steps of 0.5, and around each of +-90 and
+-270 the offsets +-10^-j (j = 1..15) and the four nearest reals on each side.
"""
import math
import subprocess
import sys
from fractions import Fraction

try:
    import mpmath
except ImportError:
    sys.exit("the reference needs mpmath: install Debian's python3-mpmath")

mpmath.mp.dps = 50
TOLERANCE = Fraction(1, 10**9)
HALF_UNIT = Fraction(1, 20000)


def degrees(radians):
    return radians * 180 / mpmath.pi


def reference(sides, slope):
    turns = Fraction(slope) % 360  # the settings repeat every 360 degrees: (-180, 180]
    if turns > 180:
        turns -= 360
    theta = mpmath.mpf(180) / sides
    sin_theta, cos_theta = mpmath.sinpi(mpmath.mpf(1) / sides), mpmath.cospi(mpmath.mpf(1) / sides)
    if abs(turns) == 90:
        sign = 1 if turns == 90 else -1
        return [mpmath.mpf(90), sign * theta, sign * (90 - 2 * abs(theta))]
    half_turns = mpmath.mpf(turns.numerator) / (180 * turns.denominator)
    cos_s, sin_s = mpmath.cospi(half_turns), mpmath.sinpi(half_turns)
    gauge = degrees(mpmath.atan(cos_theta / (cos_s * sin_theta)))
    if turns % 180 == 0:
        return [gauge, mpmath.mpf(0), mpmath.mpf(90)]
    mitered = mpmath.sign(cos_s) * degrees(mpmath.asin(sin_s * abs(sin_theta)))
    butted = 90 - 2 * abs(mitered)
    if (sin_s < 0) != (cos_s < 0):
        butted = -butted
    return [gauge, mitered, butted]


def is_right(printed, exact):
    if printed == "-0.0000":
        return False
    value = mpmath.mpf(Fraction(printed).numerator) / Fraction(printed).denominator
    return abs(value - exact) <= mpmath.mpf(HALF_UNIT.numerator) / HALF_UNIT.denominator + \
        mpmath.mpf(TOLERANCE.numerator) / TOLERANCE.denominator


def neighbours(centre, count):
    below, above = [], []
    down = up = float(centre)
    for _ in range(count):
        down, up = math.nextafter(down, -math.inf), math.nextafter(up, math.inf)
        below.append(down)
        above.append(up)
    return below + above


def band(centre, count=4):
    offsets = [sign * 10.0**-j for j in range(1, 16) for sign in (1, -1)]
    return [float(centre)] + [centre + d for d in offsets] + neighbours(centre, count)


def cases(full):
    if full:
        sides = list(range(3, 25)) + [100, 1000, 32767]
        slopes = [k / 2 for k in range(-720, 721)]
        for centre in (-270, -90, 90, 270):
            slopes += band(centre)
    else:
        sides = [3, 4, 6, 12, 32767]
        slopes = [s for centre in (-360, -270, -180, -90, 90, 180, 270, 360) for s in band(centre)]
        slopes += [0.0, -0.0, 5e-324, -5e-324, -1e-300, 30.0, -30.0, 120.0, 1e20, -1e300]
    return [(n, s) for n in sides for s in sorted(set(slopes))]


def main():
    program, full = sys.argv[1], "--full" in sys.argv[2:]
    todo = cases(full)
    text = "".join(f"{n} {s.hex()}\n" for n, s in todo)
    out = subprocess.run([program], input=text.encode(), capture_output=True, check=True)
    lines = out.stdout.decode().splitlines()
    if len(lines) != len(todo):
        sys.exit(f"{len(lines)} lines printed for {len(todo)} cases")
    wrong = 0
    for (n, s), line in zip(todo, lines):
        printed = line.split()
        for name, shown, exact in zip(("gauge", "mitered", "butted"), printed, reference(n, s)):
            if not is_right(shown, exact):
                wrong += 1
                if wrong <= 20:
                    print(f"{n} sides at {s!r}: {name} {shown}, reference {mpmath.nstr(exact, 15)}")
    print(f"{len(todo)} settings of three values, {wrong} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
