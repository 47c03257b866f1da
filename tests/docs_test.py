#!/usr/bin/env python3
"""The numbers in the manual pages and the README against the programs that produce them.

Every example line shown as program output must be a line the program prints for those
answers; every sentence about setting the saw that quotes a setting, or a figure worked out
from one, must say the same in the manual and in the README, with the figure computed here
from what the programs print. The pictures must be well-formed SVG.

usage: docs_test.py SOURCE_DIR PROGRAMS_FILE
"""
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from programs import read_programs

SOURCE = sys.argv[1]
PROGRAMS = read_programs(sys.argv[2])
SAWANGLES, SAWCUTS, SAWCHART = PROGRAMS["sawangles"], PROGRAMS["sawcuts"], PROGRAMS["sawchart"]
SAWCORNER, SAWRINGS, SAWFIX = PROGRAMS["sawcorner"], PROGRAMS["sawrings"], PROGRAMS["sawfix"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(program, answers="", args=(), status=0, folder=SOURCE):
    """What the program prints, run in `folder` (the source tree, where the texts' examples
    run), on standard output or, where it is to refuse, on standard error."""
    result = subprocess.run([program, *args], input=answers.encode(), capture_output=True,
                            env={"PATH": "/usr/bin:/bin"}, cwd=folder, check=False)
    if result.returncode != status:
        sys.exit(f"{program} {' '.join(args)} with {answers!r} ended with {result.returncode}, "
                 f"not {status}: {result.stderr!r}")
    return (result.stdout if status == 0 else result.stderr).decode()


def settings(sides, slope):
    """The three settings sawangles prints, as the printed texts."""
    out = run(SAWANGLES, f"{sides}\n{slope}\n")
    return [re.search(re.escape(label) + r" = (\S+) deg", out).group(1)
            for label in ("Miter gauge angle", "Blade tilt (mitered)", "Blade tilt (butted)")]


def fixed(value, decimals):
    return f"{value:.{decimals}f}"


def read(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as f:
        return f.read()


def words(text):
    """Text with its lines run together, as a reader takes it in."""
    return " ".join(text.split())


def manual_text(page):
    """The manual page as man renders it, without hyphens or justification."""
    rendered = subprocess.run(["man", "--no-hyphenation", "--no-justification", "-l",
                               os.path.join(SOURCE, "docs", page)],
                              env={"PATH": "/usr/bin:/bin", "MANWIDTH": "2000"},
                              capture_output=True, check=True).stdout.decode()
    return words(rendered)


def manual_section(text, heading, next_heading):
    start = text.index(heading)
    return text[start:text.index(next_heading, start)]


def readme_section(text, heading):
    start = text.index(heading)
    end = text.find("\n## ", start + 1)
    return words(re.sub(r"\*\*|\*|`", "", text[start:end]))


def manual_displays(source):
    """The manual's example displays, each its lines with groff's escapes undone."""
    displays = []
    for block in re.findall(r"^\.EX\n(.*?)^\.EE\n", source, re.M | re.S):
        lines = []
        for line in block.splitlines():
            for escape, plain in ((r"\(aq", "'"), (r"\-", "-"), (r"\e", "\\"), (r"\&", "")):
                line = line.replace(escape, plain)
            lines.append(line)
        displays.append(lines)
    return displays


def is_saw_file(lines):
    return bool(lines) and lines[0].startswith("kind = ")


def is_ring_file(lines):
    """A ring file or a profile as the manual shows one: its comment first."""
    return bool(lines) and lines[0].startswith("# ")


def manual_examples(source):
    """The lines of the manual's example displays that show what a program prints."""
    return [line for lines in manual_displays(source)
            if not is_saw_file(lines) and not is_ring_file(lines) for line in lines]


def readme_examples(source):
    return [line for block in re.findall(r"^```text\n(.*?)^```\n", source, re.M | re.S)
            for line in block.splitlines()]


# What the programs print.
outputs = [
    run(SAWANGLES, "6\n22.5\n"), run(SAWANGLES, "6\n80\n"), run(SAWANGLES, "\n\n"),
    run(SAWANGLES, "3\n100\n"),
    run(SAWCUTS, "\n" * 7), run(SAWCUTS, "in\n6\n90\n12\n24\n3/4\n1/8\n"),
    run(SAWCUTS, "in\n6\n80\n12\n10\n3/4\n1/8\n"),
    run(SAWCUTS, "in\n6\n90\n1,200\n", status=1),
    run(SAWCUTS, args=["--plan", "rectangle", "--length", "24", "--width", "10", "--slope", "75,80",
                       "--units", "in", "--height", "10", "--thickness", "3/4", "--kerf", "1/8"]),
    run(SAWCUTS, args=["--plan", "sides", "--sides-lengths", "300,600,300", "--corners", "135,135",
                       "--open", "--units", "mm", "--slope", "80", "--height", "250",
                       "--thickness", "19", "--kerf", "3"]),
    run(SAWCHART, args=["--sides", "6,8,12", "--slopes", "60:90:2.5"]),
    run(SAWCORNER, args=["--slope", "60,75"]), run(SAWCORNER, args=["--angle", "92", "--slope", "90"]),
    run(SAWCORNER, args=["--crown", "38"]),
    run(SAWCHART, args=["--crown", "38,45", "--corners", "86:94:1"]),
    run(SAWCORNER, args=["--angle", "92", "--slope", "90", "--saw", "miter-saw"]),
    run(SAWCORNER, args=["--crown", "38", "--angle", "45", "--saw", "miter-saw"], status=1),
    run(SAWCORNER, args=["--sides", "6", "--slope", "22.5", "--saw", "table-saw", "--format", "csv"]),
    run(SAWCORNER, args=["--sides", "8", "--slope", "60", "--saw", "examples/saws/my-saw.toml",
                         "--format", "csv"]),
    run(SAWRINGS, args=["--units", "in", "--outer", "6", "--inner", "4", "--thickness", "3/4"]),
    run(SAWRINGS, args=["examples/rings/bowl.rings"]),
    run(SAWRINGS, args=["examples/rings/bowl.profile", "--format", "csv"]),
    run(SAWFIX, args=["--sides", "6", "--slope", "80", "--tilt", "29.5", "--ring-gap", "1.2",
                      "--open", "outside"]),
    run(SAWFIX, args=["--sides", "8", "--slope", "90", "--tilt", "22.5", "--ring-gap-length", "0.05",
                      "--open", "inside", "--thickness", "3/4", "--units", "in", "--decimals", "3"]),
    run(SAWFIX, args=["--sides", "6", "--slope", "80", "--joint", "butted", "--tilt", "31",
                      "--gap-top", "0.3", "--gap-bottom", "0.6", "--open", "outside",
                      "--thickness", "19", "--width-along-slope", "100"]),
    run(SAWFIX, args=["--crown", "38", "--projection", "70", "--gap-ceiling", "1.5"]),
    run(SAWFIX, args=["--sides", "6", "--slope", "80", "--tilt", "29.5", "--ring-gap", "1.2",
                      "--open", "outside", "--format", "csv"]),
]
# A saw file with a reach past a quarter turn on its third line, as the texts show its refusal.
with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, "my-saw.toml"), "w", encoding="utf-8") as f:
        f.write('kind = "table saw"\n[tilt]\nleft = 95\n')
    bad_saw = run(SAWCORNER, args=["--saw", "my-saw.toml"], status=2, folder=folder)
    outputs.append(bad_saw)
printed_lines = {line for out in outputs for line in out.splitlines()}
printed_prompts = "".join(outputs)


def check_example_lines(where, lines):
    continued = False  # a command line that goes on after a backslash
    for line in lines:
        command = line.startswith("$ ") or continued
        continued = command and line.endswith("\\")
        if command or line in ("...", ""):
            continue
        if " ? " in line:  # a prompt with the answer the person typed after it
            prompt = line[:line.index(" ? ") + 3]
            check(prompt in printed_prompts, f"{where}: no program prints the prompt {prompt!r}")
        else:
            check(line in printed_lines, f"{where}: no program prints the line {line!r}")


for page in (f"{name}.1" for name in PROGRAMS):
    check_example_lines(page, manual_examples(read(f"docs/{page}")))
check_example_lines("README.md", readme_examples(read("README.md")))

# The ring files the manual shows are the example files as they stand.
ring_files = [lines for lines in manual_displays(read("docs/sawrings.1")) if is_ring_file(lines)]
check(ring_files and all("\n".join(lines) + "\n" in (read("examples/rings/bowl.rings"),
                                                      read("examples/rings/bowl.profile"))
                         for lines in ring_files),
      "sawrings.1 shows a ring file that is not one of examples/rings/ as it stands")

# The figures of setting the saw, from the settings.
gauge, mitered, butted = settings(6, 80)
shallow = settings(6, 22.5)
box = settings(4, 30)
edge = re.search(r"Blade tilt \(butted, on edge\) = (\S+) deg\n"
                 r"Miter gauge angle \(butted, on edge\) = (\S+) deg",
                 run(SAWCUTS, "mm\n6\n22.5\n\n\n\n\n"))
edge_tilt, edge_gauge = edge.groups()

# The settings on edge as the texts give them, from the settings flat.
m, t = math.radians(float(shallow[0])), math.radians(float(shallow[2]))
check(abs(math.degrees(math.asin(math.cos(t) * math.cos(m))) - float(edge_tilt)) < 2e-4,
      "the tilt on edge is not asin(cos T cos M)")
check(abs(math.degrees(math.atan(math.cos(t) * math.sin(m) / math.sin(t))) - float(edge_gauge))
      < 2e-4, "the gauge on edge is not atan(cos T sin M / sin T)")

# Three sides: the mitered tilt passes 45 where sin(slope) sin(60) = sin(45), and the butted
# tilt, 90 - 2 x mitered, turns negative there for sides that lean out.
turn = math.degrees(math.asin(math.sqrt(2 / 3)))
for edge_slope in (turn, 180 - turn):
    below, above = (abs(float(settings(3, fixed(edge_slope + d, 4))[1])) for d in (-1e-3, 1e-3))
    check((below - 45) * (above - 45) < 0,
          f"the mitered tilt of three sides does not pass 45 at {edge_slope:.4f}")
check(float(settings(3, fixed(turn + 1e-3, 4))[2]) < 0,
      "the butted tilt of three sides leaning out is not negative past the turn")

sides, error = 6, 0.1
cuts = 2 * sides
last_joint = cuts * error
thickness = 19
across = thickness / math.cos(math.radians(float(mitered)))


def glued_opening(slope):
    """The last joint's opening when every corner is 2 x error off, glued joint by joint: each
    corner turns the next board about the corner's line, which leans from vertical by phi,
    tan(phi) = cot(slope) / cos(180 / N); only the turn about the vertical opens the ring, the
    rest tips the next board's slope."""
    phi = math.atan(1 / math.tan(math.radians(slope)) / math.cos(math.radians(180 / sides)))
    return last_joint * math.cos(phi)


opening = {slope: glued_opening(slope) for slope in (80, 45, 22.5)}
gap = across * math.tan(math.radians(opening[80]))

setting_facts = [
    f"Three sides at slopes from {turn:.4f} to {180 - turn:.4f} take a mitered tilt above 45",
    f"the gauge is {gauge} from the blade, {fixed(90 - float(gauge), 4)} from square; the "
    f"mitered tilt is {mitered} from vertical, {fixed(90 - float(mitered), 4)} from the table; "
    f"the butted tilt is {butted} from vertical, {fixed(90 - float(butted), 4)} from the table",
    f"six sides at a slope of 22.5 give a butted tilt of {shallow[2]}, where the mitered tilt "
    f"is {shallow[1]}",
    f"a tilt of {edge_tilt} and the gauge {edge_gauge} from the blade, "
    f"{fixed(90 - float(edge_gauge), 4)} from square",
    f"180 - 360 / N degrees ({180 - 360 // sides} for six sides)",
    f"a tilt {error} degree off leaves each corner {2 * error:.1f} off, and the {cuts} cuts of "
    f"six upright sides leave the last joint open by about {last_joint:.1f} degrees",
    f"six sides at 80 open the last joint {opening[80]:.2f} degrees for a tilt {error} off, at "
    f"45 only {opening[45]:.2f}, at 22.5 only {opening[22.5]:.2f}",
    f"for boards {thickness} mm thick at a tilt of {mitered}, {across:.2f} mm across, and "
    f"{opening[80]:.2f} degrees leave a gap of about {gap:.2f} mm at one face",
    f"set the miter gauge to {fixed(float(gauge), 2)} degrees from the blade "
    f"({fixed(90 - float(gauge), 2)} from square) and tilt the blade "
    f"{fixed(float(mitered), 2)} degrees from vertical ({fixed(90 - float(mitered), 2)} from "
    f"the table)",
    f"Set the gauge to {fixed(float(gauge), 2)} degrees on the other side of square",
    f"the blade tilts {fixed(float(butted), 2)} degrees from vertical "
    f"({fixed(90 - float(butted), 2)} from the table)",
]

manual = manual_text("sawangles.1")
texts = {
    "sawangles.1": manual_section(manual, "SETTING THE SAW", "EXIT STATUS"),
    "README.md": readme_section(read("README.md"), "## Setting the saw"),
}
for where, text in texts.items():
    for fact in setting_facts:
        check(fact in text, f"{where} does not say: {fact}")
    # No figure with decimals that was not worked out here.
    known = set(re.findall(r"\d+\.\d+", " ".join(setting_facts) + " ".join(outputs)))
    for number in re.findall(r"\d+\.\d+", text):
        check(number in known, f"{where}: {number} comes from no program and no computation")

# The corners' worked examples, from what sawcorner prints.
def corner_cuts(*args):
    """{(joint, board): (gauge, tilt)} as sawcorner prints them."""
    rows = run(SAWCORNER, args=[*args, "--format", "csv"]).splitlines()[1:]
    return {(f[0], f[1]): (float(f[4]), float(f[6])) for f in (row.split(",") for row in rows)}


hopper = corner_cuts("--slope", "60,75")
(side, side_tilt), (end, _) = hopper[("mitered", "A")], hopper[("mitered", "B")]
measured = corner_cuts("--angle", "92", "--slope", "90")
crown = [row.split(",") for row in
         run(SAWCORNER, args=["--crown", "38", "--format", "csv"]).splitlines()[1:]]
corner_facts = [
    f"cut the sides with the gauge at {side:.2f} degrees from the blade ({90 - side:.2f} from "
    f"square) and the ends at {end:.2f} ({90 - end:.2f} from square), the blade tilted "
    f"{side_tilt:.2f} degrees for both",
]
manual_corner_facts = corner_facts + [
    f"Butted, the blade tilts {hopper[('butted', 'A')][1]:.2f} degrees for both",
    f"the blade tilts {measured[('mitered', 'A')][1]:.2f} degrees for mitered corners, "
    f"{measured[('butted', 'A')][1]:.2f} for butted ones",
    f"a miter of {float(crown[0][4]):.2f} and a bevel of {float(crown[0][6]):.2f}",
]
corner_texts = {
    "sawcorner.1": (manual_section(manual_text("sawcorner.1"), "SETTING THE SAW", "EXIT STATUS"),
                    manual_corner_facts),
    "README.md": (readme_section(read("README.md"), "## Any corner"), corner_facts),
}
# The built-in saws' figures as the code holds them.
saw_code = read("front/saw.cpp")
built_ins = saw_code[saw_code.index("built_ins[] = {"):]
built_ins = built_ins[:built_ins.index("};")]
# The saw file the manual shows, every key at its default.
saw_files = [lines for lines in manual_displays(read("docs/sawcorner.1")) if is_saw_file(lines)]
saw_figures = built_ins + " ".join(line for lines in saw_files for line in lines)

for where, (text, facts) in corner_texts.items():
    for fact in facts:
        check(fact in text, f"{where} does not say: {fact}")
    known = set(re.findall(r"\d+\.\d+", " ".join(facts) + " ".join(outputs) + saw_figures))
    for number in re.findall(r"\d+\.\d+", text):
        check(number in known, f"{where}: {number} comes from no program and no computation")

box_fact = f"a miter gauge angle of {box[0]} with the blade at {box[1]} for mitered corners"
check(box_fact in manual, f"sawangles.1 does not say: {box_fact}")

# Three sides leaning in, within the band: a butted tilt of the other sign from the others.
leaning_in = settings(3, 100)
check(float(leaning_in[1]) < 0 < float(leaning_in[2]),
      "three sides at 100 do not give a negative mitered and a positive butted tilt")
band_fact = (f"at slopes from {turn:.4f} to {180 - turn:.4f} it has the other sign from the "
             f"mitered tilt, negative where the sides lean out and positive where they lean in "
             f"({leaning_in[2]} at a slope of 100)")
check(band_fact in manual, f"sawangles.1 does not say: {band_fact}")


def printed(out, label):
    return re.search(re.escape(label) + r" = ([\d,.]+) ", out).group(1).replace(",", "")


# The cut list's texts, from what sawcuts prints.
cuts_manual = manual_text("sawcuts.1")
planter = run(SAWCUTS, "\n" * 7)
shift = float(printed(planter, "Blank width")) - float(printed(planter, "Width along the slope"))
check(abs(shift - thickness / math.tan(math.radians(80))) < 1e-3,
      "the blank is not wider than the face by thickness / tan(slope)")
shift_fact = f"across the board's width: {shift:.2f} mm for boards {thickness} mm thick at a slope of 80"
check(shift_fact in cuts_manual, f"sawcuts.1 does not say: {shift_fact}")
limits, heights = [], []
for unit in ("mm", "cm", "m", "in"):
    refusal = run(SAWCUTS, f"{unit}\n6\n80\n1e9\n", status=1)
    limits.append(re.search(r"and at most (\S+ \S+), not", refusal).group(1))
    heights.append(re.search(r"Height \[(\S+ \S+)\]", run(SAWCUTS, f"{unit}\n")).group(1))
limits_fact = f"is at most {limits[0]}, {limits[1]}, {limits[2]} or {limits[3]}"
check(limits_fact in cuts_manual, f"sawcuts.1 does not say: {limits_fact}")
readme_limits = f"up to {limits[2]} or {limits[3]}"
check(readme_limits in readme_section(read("README.md"), "## A chart, a cut list and any corner"),
      f"README.md does not say: {readme_limits}")
heights_fact = f"(default {heights[0]}, {heights[1]}, {heights[2]} or {heights[3]})"
check(heights_fact in cuts_manual, f"sawcuts.1 does not say: {heights_fact}")
svg_refusal = run(SAWCHART, args=["--format", "svg", "--slopes", "0:90:1"], status=2)
most = re.search(r"at most (\d+) slopes and (\d+) side counts of 2 decimals", svg_refusal)
svg_fact = f"({most.group(1)} slopes and {most.group(2)} side counts of 2 decimals"
check(svg_fact in manual_text("sawchart.1"), f"sawchart.1 does not say: {svg_fact}")

# The pictures: well-formed SVG with a size, and every label with its text.
SVG = "{http://www.w3.org/2000/svg}"
pictures = {}
for where, svg in (("docs/angles.svg", read("docs/angles.svg")),
                   ("sawchart --format svg", run(SAWCHART, args=["--format", "svg"])),
                   ("sawchart --crown 38,45 --format svg",
                    run(SAWCHART, args=["--crown", "38,45", "--format", "svg"])),
                   ("sawrings --format svg",
                    run(SAWRINGS, args=["examples/rings/bowl.rings", "--format", "svg"])),
                   ("sawrings --template",
                    run(SAWRINGS, args=["examples/rings/bowl.profile", "--template"]))):
    try:
        root = ElementTree.fromstring(svg)
    except ElementTree.ParseError as fault:
        check(False, f"{where} is not well-formed: {fault}")
        continue
    pictures[where] = root
    check(root.tag == SVG + "svg", f"{where}: the root is {root.tag}")
    for attribute in ("width", "height", "viewBox"):
        check(attribute in root.attrib, f"{where} has no {attribute}")
    for text in root.iter(SVG + "text"):
        check("".join(text.itertext()).strip() != "", f"{where} has an empty label")
# An opaque card under the drawing, so that it reads on a dark page as on a light one.
drawn = [element for element in pictures.get("docs/angles.svg", [])
         if element.tag not in (SVG + "title", SVG + "desc", SVG + "defs")]
check(drawn and drawn[0].tag == SVG + "rect" and drawn[0].get("class") == "card"
      and re.search(r"\.card \{ fill: #", read("docs/angles.svg")) is not None,
      "docs/angles.svg does not lie on an opaque card")

# The saw files the texts show: the manual's, every key at its default, reads as a file of its
# kind alone; the README's is the example file.
def corner_on(saw_text, *corner):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "saw.toml"), "w", encoding="utf-8") as f:
            f.write(saw_text)
        return run(SAWCORNER, args=[*corner, "--saw", "saw.toml", "--format", "csv"], folder=folder)


check(len(saw_files) == 1, "sawcorner.1 shows no saw file")
for lines in saw_files:
    for corner in (("--sides", "6", "--slope", "22.5"), ("--sides", "8", "--slope", "60"),
                   ("--sides", "3", "--slope", "10")):
        check(corner_on("\n".join(lines) + "\n", *corner) == corner_on(lines[0] + "\n", *corner),
              f"sawcorner.1's saw file is not the defaults for {' '.join(corner)}")
readme = read("README.md")
toml_blocks = re.findall(r"^```toml\n(.*?)^```\n", readme, re.M | re.S)
check(toml_blocks == [read("examples/saws/my-saw.toml")],
      "README.md does not show examples/saws/my-saw.toml as it stands")
refused_line = bad_saw.strip()[len("sawcorner: "):]
check(refused_line in words(readme), f"README.md does not say: {refused_line}")
own_saw = readme_section(readme, "## Your own saw")
known = set(re.findall(r"\d+\.\d+", " ".join(outputs) + built_ins))
for number in re.findall(r"\d+\.\d+", own_saw):
    check(number in known, f"README.md, Your own saw: {number} comes from no program")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
