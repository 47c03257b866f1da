"""Lays out the page's folder of static files: the page with its form fields written from the
module's own tables of them (FIELDS, which web/fields.mjs prints) and the manual's sections, its
style sheet and its script in it (one file to fetch before the WebAssembly module, not three);
the module that the build made, MODULE, gzipped; its manifest and icons; and the service worker
that caches them all under a name that changes with any of them; each without its comments and
the blanks that nothing needs (the script, the worker and the style sheet as web/minify.mjs
writes them, with NODE and Debian's acorn, ACORN).

usage: build_page.py SOURCE_DIR MANUAL SITE_DIR FIELDS EXAMPLE MODULE NODE ACORN

EXAMPLE is a ring file, which the page's field for one shows as its placeholder.
"""
import gzip
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys

from manual_html import manual_html

COPIED = ("manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png")
# What index.html names, and what stands there in the laid-out page: the file, minified as
# minify.mjs's kind.
INLINED = {
    '<link rel="stylesheet" href="style.css">': ("<style>\n", "style.css", "style", "</style>"),
    '<script type="module" src="app.js"></script>':
        ('<script type="module" blocking="render">\n', "app.js", "script", "</script>"),
}
# The module as the page fetches it: gzipped, a third of its size, which the page unzips itself
# (a host's compression on the way, where there is any, would not be the page's to count on).
ZIPPED_MODULE = "sawangles.wasm.gz"
# What a phone's keyboard offers for each kind of field: digits, digits and a point, or all
# (a length takes fractions such as 1-1/2, a unit its letters), which needs no word.
INPUT_MODES = {"count": "numeric", "angle": "decimal"}
# A form of fields, whose inputs take from it that the browser neither completes nor
# spell-checks them.
FORM = ('<form class="fields"', '<form class="fields" autocomplete="off" spellcheck="false"')
# A field of a view, or of one of its ways ("<!-- field cuts slope in rectangle -->"), and where
# the view opens on an example, the value it starts with in place of none.
FIELD = re.compile(r"<!-- field (\S+) (\S+)(?: in (\S+))?(?: = (.+?))? -->")
CHOICE = re.compile(r"<!-- choice (\S+) (\S+) (.+?) : (.+?) -->")
# The buttons that start a saw from the built-in ones, named by a view's field whose entries
# for them are their kinds' words.
BUILT_INS = re.compile(r"<!-- built-ins (\S+) (\S+) -->")


def compact_json(value):
    """A JSON text with no blank in it but the strings'."""
    return json.dumps(value, separators=(",", ":"))


def built_in(field):
    """A saw field's entry for each built-in saw, which the page starts a saw from."""
    if not field["built_in"]:
        return ""
    return f" data-built-in='{html.escape(compact_json(field['built_in']), quote=False)}'"


def ident_of(view, field):
    """A field's id: its view's and its name, and its way's between them where it has one; a
    choice of ways names the field by it without the view's ("rectangle-slope")."""
    way = f"{field['way']}-" if field["way"] else ""
    return f"{view}-{way}{field['name']}"


def text_field(view, field, ident, value, extra=""):
    """A field's input; its form turns off the browser's completions and spelling."""
    mode = INPUT_MODES.get(field["kind"])
    if mode:
        extra = f' inputmode="{mode}"{extra}'
    base = ident_of(view, field)
    return (f'<input id="{ident}" name="{field["name"]}" value="{html.escape(value)}"{extra} '
            f'aria-describedby="{base}-hint {base}-error">')


def messages(view, field):
    base = ident_of(view, field)
    return (f'  <p class="hint" id="{base}-hint">{html.escape(field["hint"])}</p>\n',
            f'  <p class="error" id="{base}-error" data-error="{field["name"]}"></p>\n')


def defaults_of(field):
    """A length's defaults by unit, as the page reads them where its default follows the units."""
    return f" data-defaults='{html.escape(compact_json(field['defaults']), quote=False)}'"


def field_html(view, field, example="", start=None):
    """A field as the form shows it, with its label, hint and the place of its message; its
    value to start with its default, or `start`."""
    if start is not None:
        field = {**field, "default": start}
    name, label = field["name"], html.escape(field["label"])
    ident = ident_of(view, field)
    hint, error = messages(view, field)
    kind = field["kind"]
    if kind == "way":
        # The way's own entry, which names it: a rectangle's "plan=rectangle".
        return f'<input type="hidden" id="{ident}" name="{name}" value="{field["default"]}">\n'
    if kind == "lines":
        # A text of lines, a file's, each line whole: its example as the placeholder.
        shown = html.escape(example).replace("\n", "&#10;")
        shown = f' placeholder="{shown}"' if example else ""
        return (f'<div class="field lines">\n  <label for="{ident}">{label}</label>\n{hint}'
                f'  <textarea id="{ident}" name="{name}" rows="6" wrap="off"{shown} '
                f'aria-describedby="{ident}-hint {ident}-error"></textarea>\n{error}</div>\n')
    if kind == "flag":
        return (f'<div class="field"><label class="check"><input id="{ident}" name="{name}" '
                f'type="checkbox" value="1"> {label}</label></div>\n')
    if kind == "choice":
        # A word of two ("table saw") is one in its radio's id.
        radios = "".join(
            f'  <label class="check"><input id="{ident}-{word.replace(" ", "-")}" type="radio" '
            f'name="{name}" value="{word}"{" checked" if word == field["default"] else ""}'
            f'{built_in(field)}> {html.escape(word.capitalize())}</label>\n'
            for word in field["choices"])
        return (f'<fieldset id="{ident}" class="field choice" aria-describedby="{ident}-hint">\n'
                f'  <legend>{label}</legend>\n{hint}{radios}{error}</fieldset>\n')
    defaults = field["defaults"]
    value = next(iter(defaults.values())) if defaults else field["default"]
    if kind == "pair":
        # A board each: board B's field left empty takes board A's measure, and board A's
        # length follows the units.
        inputs = "".join(
            f'    <label for="{ident}{suffix}">{board}</label>'
            + text_field(view, field, ident + suffix, shown, f' data-item="{item}"{extra}') + "\n"
            for item, (board, suffix, shown, extra) in enumerate(
                (("A", "", value, defaults_of(field) if defaults else ""), ("B", "-b", "", ""))))
        return (f'<fieldset class="field pair">\n  <legend>{label}</legend>\n{hint}'
                f'  <div class="boards">\n{inputs}  </div>\n{error}</fieldset>\n')
    extra = ""
    if defaults:  # a length: its default follows the units
        extra = defaults_of(field)
    if kind == "unit":
        extra = ' data-remembered="1"'
    if field["optional"]:
        extra += " data-optional"
    extra += built_in(field)
    return (f'<div class="field">\n  <label for="{ident}">{label}</label>\n{hint}  '
            f'{text_field(view, field, ident, value, extra)}\n{error}</div>\n')


def choice_html(view, group, ways, legend, fields):
    """Radios that choose which fields give one measure: "angle | sides" offers a plan angle or
    a number of sides, the first way chosen. A way names its fields by their ids without the
    view's ("rectangle-length"), and one named otherwise than by its fields' labels says its
    words after them: "ring-gap open sides = The wedge"; its first field names it."""
    radios = []
    for i, way in enumerate(ways.split(" | ")):
        way, _, words = way.partition(" = ")
        keys = way.split()
        for key in keys:
            if key not in fields:
                sys.exit(f"build_page.py: the view '{view}' lays out no field '{key}'")
        label = " and ".join(fields[key]["label"] for key in keys)
        label = words or (label[0] + label[1:].lower() if i and len(keys) > 1 else label)
        radios.append(f'  <label class="check"><input id="{view}-by-{keys[0]}" type="radio" '
                      f'name="{view}-{group}" value="{" ".join(keys)}" data-choice'
                      f'{" checked" if i == 0 else ""}> {html.escape(label)}</label>\n')
    return (f'<fieldset class="field choice">\n  <legend>{html.escape(legend)}</legend>\n'
            + "".join(radios) + "</fieldset>\n")


def built_ins_html(kinds):
    """A button for each built-in saw, by the word of its kind ("Table saw as built in"), that
    fills the view's fields with that saw's entries."""
    return "".join(
        f'<button type="button" data-start-from="{name}">'
        f'{html.escape(word.capitalize())} as built in</button>\n'
        for name, word in kinds["built_in"].items())


def lay_out_fields(text, tables, example):
    def named(view, way=""):
        return {field["name"]: field for field in tables[view] if field["way"] == way}

    def looked_up(match):
        view, name, way = (match.groups() + (None,))[:3]
        if name not in named(view, way or ""):
            sys.exit(f"build_page.py: the module has no field '{name}' in the view '{view}'"
                     + (f" and its way '{way}'" if way else ""))
        return view, named(view, way or "")[name]

    def keyed(view):
        return {ident_of(view, field)[len(view) + 1:]: field for field in tables[view]}

    text = CHOICE.sub(lambda m: choice_html(*m.groups(), keyed(m.group(1))), text)
    text = BUILT_INS.sub(lambda m: built_ins_html(looked_up(m)[1]), text)
    return FIELD.sub(lambda m: field_html(*looked_up(m), example, m.group(4)), text)


def without_blanks(page, keep):
    """The page's markup without its comments but `keep`, without the line ends and indentation
    between its elements, and within its text runs of blanks as one: none of them shows."""
    page = re.sub(r"<!--.*?-->", lambda m: m.group(0) if m.group(0) == keep else "", page, flags=re.S)
    page = re.sub(r">\s*\n\s*<", "><", page)
    return re.sub(r"\s*\n\s*", " ", page)


def minified(node, acorn, kind, text):
    """`text` as minify.mjs writes it without its comments and unneeded blanks: a script (which
    it checks is the same program) or a style sheet."""
    done = subprocess.run([node, os.path.join(os.path.dirname(__file__), "minify.mjs"), acorn, kind],
                          input=text, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(done.stderr.strip())
    return done.stdout


def main(source, manual, site, fields, example, module, node, acorn):
    with open(os.path.join(source, "index.html"), encoding="utf-8") as page:
        text = page.read()
    marker = "<!-- the manual -->"
    for name in (marker, *INLINED):
        if name not in text:
            sys.exit(f"build_page.py: index.html has no '{name}'")
    with open(fields, encoding="utf-8") as tables, open(example, encoding="utf-8") as rings:
        text = lay_out_fields(text, json.load(tables), rings.read().rstrip("\n"))
    text = without_blanks(text, marker).replace(marker, manual_html(manual)).replace(*FORM)
    for name, (start, source_name, kind, end) in INLINED.items():
        with open(os.path.join(source, source_name), encoding="utf-8") as inlined:
            text = text.replace(name, start + minified(node, acorn, kind, inlined.read()) + end)
    os.makedirs(site, exist_ok=True)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as page:
        page.write(text)
    for name in COPIED:
        if name.endswith(".webmanifest"):
            with open(os.path.join(source, name), encoding="utf-8") as manifest:
                app = json.load(manifest)
            with open(os.path.join(site, name), "w", encoding="utf-8") as manifest:
                manifest.write(compact_json(app))
        else:
            shutil.copyfile(os.path.join(source, name), os.path.join(site, name))
    # No time in its header, so that the same module makes the same file and the same version.
    with open(module, "rb") as wasm, open(os.path.join(site, ZIPPED_MODULE), "wb") as zipped:
        zipped.write(gzip.compress(wasm.read(), compresslevel=9, mtime=0))

    # The page's own address ("./") stands for index.html, which a host may serve under
    # either.
    cached = ["./", "index.html", *COPIED, ZIPPED_MODULE]
    digest = hashlib.sha256()
    for name in cached[1:]:
        with open(os.path.join(site, name), "rb") as file:
            digest.update(name.encode() + b"\0" + file.read())
    with open(os.path.join(source, "sw.js"), encoding="utf-8") as worker:
        text = worker.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as worker:
        worker.write(minified(node, acorn, "script", text))


if __name__ == "__main__":
    if len(sys.argv) != 9:
        sys.exit(__doc__)
    main(*sys.argv[1:])
