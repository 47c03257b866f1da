#!/usr/bin/env python3
"""Compares the corner cuts that sawcorner prints with a reference worked out to 50 digits (more where the
faces nearly meet in one plane) with the true pi, as vectors in three dimensions.

The corner's frame: A's bottom edge runs from the corner along d_A = (-1, 0, 0), the form on
its +y side, with outward normal m_A = (0, -1, 0); B's runs along d_B = (-cos P, sin P, 0), with
outward normal m_B = (sin P, cos P, 0). A board of slope s, edge d and outward normal m has the
frame
    along = -d (towards its end at the corner), up = cos s m + sin s z, into = cos s z - sin s m,
and its outside face the normal o = -into, out of the board. The joints' normals:
    mitered    t_B o_A - t_A o_B, the plane through the corner lines of both pairs of faces;
    butted     o_B for board A, o_A for board B, parallel to the other board's faces;
    one plane  d_A - d_B, square to the faces and halving the plan angle.
Read in a board's frame with its along-component made positive:
    gauge = atan2(along, |up|), positive where up <= 0 (the top edge the longer);
    tilt  = atan2(|into|, hypot(along, up)), with the gauge's sign where the joint's own face
            comes out the longer (mitered: the outside face, into > 0; butted: the inside face,
            into < 0), the other sign where it comes out the shorter.
Decided on the exact reals, slopes reduced to (-180, 180]: no corner where the plan angle is not
between 0 and 360 or a thickness is more than 1000 times the other; faces in one plane (both
slopes flat, 0 or 180, or a plan angle of 180) take the mitered limit and no butted joint where
the slopes are equal, and are refused where not (facing apart where the slopes differ by 180);
one flat board alone is refused (the faces meet along the other's bottom edge).

Crown of spring S at the wall corner C is the corner at P = C with both slopes 90 - S, read in
board A's frame: the flat miter from square atan2(|up|, along), the bevel the tilt's size, the
nested miter atan2(|up sin S - into cos S|, along), the nested bevel 0.

A printed value is right when it is the reference rounded to the printed decimals, either
neighbour where the reference lies within 1e-9 of a rounding boundary, and never "-0" with
zeros after it. Rows, refusals and left-out joints must be the reference's.

    corner_reference.py SWEEP_PROGRAM [--full]

Plan angles 1 to 359 by 1 and 89.5 to 90.5 by 0.01, each with a sample of slope pairs from
-180 to 180 by 1 (40, or 400 with --full), the pairs that decide (flat, upright, folded, equal),
thickness ratios from 1/4 to 4, decimals 0 to 6; crown springs 1 to 89 at wall corners 1 to 359.
"""
import random
import subprocess
import sys
from fractions import Fraction

try:
    import mpmath
except ImportError:
    sys.exit("the reference needs mpmath: install Debian's python3-mpmath")

mpmath.mp.dps = 50
ZERO = mpmath.mpf(10) ** -40  # of a component against others: none
TOLERANCE = Fraction(1, 10**9)
RATIOS = [Fraction(1, 4), Fraction(1, 3), Fraction(1, 2), Fraction(2, 3), Fraction(1),
          Fraction(3, 2), Fraction(2), Fraction(3), Fraction(4)]


def mp(value):
    value = Fraction(value)
    return mpmath.mpf(value.numerator) / value.denominator


def direction(degrees):
    """cos and sin of an exact angle in degrees, exact at the multiples of 90."""
    turns = mp(Fraction(degrees) / 180)
    return mpmath.cospi(turns), mpmath.sinpi(turns)


def reduced(slope):
    r = Fraction(slope) % 360
    return r - 360 if r > 180 else r


def decide(plan, a, b, thicknesses):
    """'joints', 'one_plane' or the fault, on the exact reals."""
    thin, thick = min(thicknesses), max(thicknesses)
    if not thin > 0 or thick > 1000 * thin:
        return "measures"
    if not 0 < plan < 360:
        return "plan_angle"
    a, b = reduced(a), reduced(b)
    flat_a, flat_b = a in (0, 180), b in (0, 180)
    if (flat_a and flat_b) or plan == 180:
        if a == b:
            return "one_plane"
        return "faces_apart" if abs(a - b) == 180 else "along_an_edge"
    return "along_an_edge" if flat_a or flat_b else "joints"


def dot(u, v):
    return sum(x * y for x, y in zip(u, v))


def board_frame(slope, edge, outward):
    c, s = direction(slope)
    along = [-x for x in edge]
    up = [c * outward[0], c * outward[1], s]
    into = [-s * outward[0], -s * outward[1], c]
    return along, up, into


def read(normal, frame):
    """(along, up, into) of the unit normal in the frame, along made positive."""
    n = [dot(normal, axis) for axis in frame]
    size = mpmath.sqrt(dot(n, n))
    return [x / size if n[0] > 0 else -x / size for x in n]


def cut(n, mitered):
    along, up, into = n
    square = abs(up) <= ZERO * mpmath.hypot(along, up)
    top_longer = up < 0 or square
    size = mpmath.mpf(90) if square else mpmath.degrees(mpmath.atan2(along, abs(up)))
    gauge = size if top_longer else -size
    tilt = mpmath.degrees(mpmath.atan2(abs(into), mpmath.hypot(along, up)))
    own_longer = into > 0 if mitered else into < 0
    return gauge, (tilt if own_longer == top_longer or abs(into) <= ZERO * along else -tilt)


def corner_normals(plan, slopes, thicknesses):
    """The boards' frames and the joints' normals for each board, as the shape asks."""
    cp, sp = direction(plan)
    edges = ([mpmath.mpf(-1), 0, 0], [-cp, sp, 0])
    outwards = ([0, mpmath.mpf(-1), 0], [sp, cp, 0])
    frames = [board_frame(slopes[k], edges[k], outwards[k]) for k in range(2)]
    o = [[-x for x in frame[2]] for frame in frames]
    t_a, t_b = mp(thicknesses[0]), mp(thicknesses[1])
    mitered = [t_b * x - t_a * y for x, y in zip(o[0], o[1])]
    halving = [x - y for x, y in zip(edges[0], edges[1])]
    return frames, o, mitered, halving


def digits(plan, slopes):
    """50 digits, and more where the faces nearly meet in one plane: the joint's normal is then
    short, a difference of nearly equal vectors, and its size can be the square of the least
    of these angles."""
    a, b = reduced(slopes[0]), reduced(slopes[1])
    near = [abs(x) for x in (a, b, 180 - abs(a), 180 - abs(b), plan - 180, a - b) if x != 0]
    least = min(near, default=1)
    return 50 if least >= 1 else 50 + 2 * (len(str(least.denominator)) -
                                            len(str(least.numerator)) + 1)


def reference_corner(plan, slopes, thicknesses):
    """[(joint, board, gauge, tilt)] or the fault's name."""
    with mpmath.workdps(digits(plan, slopes)):
        return corner_rows(plan, slopes, thicknesses)


def corner_rows(plan, slopes, thicknesses):
    shape = decide(plan, slopes[0], slopes[1], thicknesses)
    if shape not in ("joints", "one_plane"):
        return shape
    frames, o, mitered, halving = corner_normals(plan, slopes, thicknesses)
    rows = []
    for board in range(2):
        normal = halving if shape == "one_plane" else mitered
        rows.append(("mitered", "AB"[board]) + cut(read(normal, frames[board]), True))
    if shape == "joints":
        for board in range(2):
            rows.append(("butted", "AB"[board]) + cut(read(o[1 - board], frames[board]), False))
    return rows


def reference_crown(spring, wall):
    """[(method, piece, miter, bevel)] or the fault's name; both pieces alike."""
    if not 0 < spring < 90:
        return "measures"
    slope = 90 - Fraction(spring)
    shape = decide(wall, slope, slope, (1, 1))
    if shape not in ("joints", "one_plane"):
        return shape
    frames, _, mitered, halving = corner_normals(wall, (slope, slope), (1, 1))
    along, up, into = read(halving if shape == "one_plane" else mitered, frames[0])
    flat_miter = mpmath.degrees(mpmath.atan2(abs(up), along))
    bevel = mpmath.degrees(mpmath.atan2(abs(into), mpmath.hypot(along, up)))
    c, s = direction(spring)
    nested = mpmath.degrees(mpmath.atan2(abs(up * s - into * c), along))
    return [(method, piece, miter, b) for method, miter, b in
            (("flat", flat_miter, bevel), ("nested", nested, mpmath.mpf(0)))
            for piece in ("left", "right")]


def is_right(printed, exact, decimals):
    if printed.startswith("-") and set(printed[1:]) <= set("0."):
        return False
    try:
        value = Fraction(printed)
    except ValueError:
        return False
    half_unit = Fraction(1, 2 * 10**decimals)
    return abs(mp(value) - exact) <= mp(half_unit + TOLERANCE)


def plan_angles():
    return [float(p) for p in range(1, 360)] + [round(89.5 + k / 100, 2) for k in range(101)
                                                 if k != 50]


def cases(full):
    rng = random.Random(20)
    pairs_per_plan = 400 if full else 40
    todo = []
    for plan in plan_angles():
        pairs = [(rng.randint(-180, 180), rng.randint(-180, 180)) for _ in range(pairs_per_plan)]
        s = rng.randint(-180, 180)
        pairs += [(0, 0), (180, -180), (0, 180), (90, 90), (-90, 90), (0, 45), (s, s),
                  (s, s + 180)]
        for a, b in pairs:
            ratio = rng.choice(RATIOS)
            thicknesses = (1.0, float(ratio)) if rng.random() < 0.5 else (float(ratio), 1.0)
            decimals = 4 if rng.random() < 0.75 else rng.randint(0, 6)
            todo.append(("corner", plan, float(a), float(b), thicknesses, decimals))
    for plan in (0.0, 360.0, -30.0, 400.0, 180.0):
        for a, b in ((30.0, 30.0), (30.0, 40.0), (30.0, -150.0)):
            todo.append(("corner", plan, a, b, (1.0, 1.0), 4))
    todo.append(("corner", 90.0, 30.0, 30.0, (1.0, 1001.0), 4))
    # Where the faces nearly meet in one plane: near a straight run, boards near flat.
    for k in range(1, 13):
        for plan in (180 - 10.0**-k, 180 + 10.0**-k):
            for a, b in ((30.0, 30.0), (30.0, 30.5), (89.0, 91.0), (-45.0, -45.0), (150.0, 150.0),
                         (1e-7, 1e-7), (1e-7, 2e-7)):
                for thicknesses in ((1.0, 1.0), (1.0, 2.0)):
                    todo.append(("corner", plan, a, b, thicknesses, 4))
    tiny = [10.0**-k for k in (1, 3, 6, 9, 12, 15, 100, 200, 300)] + [1e-310, 2.5e-320, 5e-324]
    for plan in (90.0, 45.0, 135.0, 300.0, 179.0):
        for s in tiny:
            for a, b in ((s, s), (s, 2 * s), (-s, 3 * s), (180 - s, 180 - s), (s, 30.0)):
                for thicknesses in ((1.0, 1.0), (1.0, 3.0)):
                    todo.append(("corner", plan, a, b, thicknesses, 4))
    for spring in list(range(1, 90, 4)) + [38, 45, 52]:
        for wall in list(range(1, 360, 11)) + [90, 180, 270]:
            todo.append(("crown", float(spring), float(wall), rng.choice((2, 4, 6))))
    todo.append(("crown", 90.0, 90.0, 4))
    return todo


def line(case):
    if case[0] == "corner":
        _, plan, a, b, (t_a, t_b), decimals = case
        return f"corner {plan.hex()} {a.hex()} {b.hex()} {t_a.hex()} {t_b.hex()} {decimals}\n"
    _, spring, wall, decimals = case
    return f"crown {spring.hex()} {wall.hex()} {decimals}\n"


def answers(text):
    """Each case's printed lines, header and "end" taken off."""
    blocks, block = [], []
    for row in text.splitlines():
        if row == "end":
            blocks.append(block[1:] if block and block[0].startswith(("joint,", "method,"))
                          else block)
            block = []
        else:
            block.append(row.rstrip("\r"))
    return blocks


def main():
    program, full = sys.argv[1], "--full" in sys.argv[2:]
    todo = cases(full)
    out = subprocess.run([program], input="".join(map(line, todo)).encode(),
                         capture_output=True, check=True).stdout.decode()
    blocks = answers(out)
    if len(blocks) != len(todo):
        sys.exit(f"{len(blocks)} answers for {len(todo)} cases")
    wrong = compared = 0

    def complain(case, message):
        nonlocal wrong
        wrong += 1
        if wrong <= 20:
            print(f"{line(case).strip()}: {message}")

    for case, block in zip(todo, blocks):
        decimals = case[-1]
        if case[0] == "corner":
            _, plan, a, b, thicknesses, _ = case
            expected = reference_corner(Fraction(plan), (Fraction(a), Fraction(b)),
                                        tuple(map(Fraction, thicknesses)))
        else:
            expected = reference_crown(Fraction(case[1]), Fraction(case[2]))
        if isinstance(expected, str):
            if block != [f"fault {expected}"]:
                complain(case, f"printed {block}, the reference refuses it: {expected}")
            continue
        if len(block) != len(expected):
            complain(case, f"printed {len(block)} rows, the reference has {len(expected)}")
            continue
        for row, want in zip(block, expected):
            fields = row.split(",")
            if case[0] == "corner":
                joint, board, gauge, tilt = want
                # From square a gauge reads 90 less its size, on its own side of square; one
                # that prints as 0 from the blade (a cut along the board) is 90 either side.
                from_square = 90 - gauge if gauge >= 0 else -90 - gauge
                if is_right("0", gauge, decimals) and abs(Fraction(fields[5])) == 90:
                    from_square = Fraction(fields[5])
                checks = [(fields[4], gauge), (fields[5], from_square), (fields[6], tilt)]
                if fields[:2] != [joint, board]:
                    complain(case, f"row {row!r} where the reference has {joint} {board}")
            else:
                method, piece, miter, bevel = want
                checks = [(fields[4], miter), (fields[6], bevel)]
                if fields[:2] != [method, piece]:
                    complain(case, f"row {row!r} where the reference has {method} {piece}")
                for value, side in ((fields[4], fields[5]), (fields[6], fields[7])):
                    if (side == "") != (Fraction(value) == 0):
                        complain(case, f"row {row!r}: a side where there is none, or none")
            for printed, exact in checks:
                compared += 1
                if not is_right(printed, exact, decimals):
                    complain(case, f"{printed} in {row!r}, reference {mpmath.nstr(exact, 15)}")
    print(f"{len(todo)} corners and crown corners, {compared} values compared, {wrong} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
