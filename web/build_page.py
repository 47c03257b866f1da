"""Lays out the page's folder of static files: the page with its form fields written from the
module's own tables of them (FIELDS, which web/fields.mjs prints) and the manual's sections, its
style sheet and its module in it (one file to fetch before the WebAssembly module, not three),
its manifest and icons beside the module that the build made, and the service worker that
caches them all under a name that changes with any of them; each without its comments and the
blanks that nothing needs (minify.py).

usage: build_page.py SOURCE_DIR MANUAL SITE_DIR FIELDS
"""
import hashlib
import html
import json
import os
import re
import shutil
import sys

from manual_html import manual_html
from minify import minified_css, minified_html, minified_js

COPIED = ("manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png")
# What index.html names, and what stands there in the laid-out page: the file, minified.
INLINED = {
    '<link rel="stylesheet" href="style.css">': ("<style>\n", "style.css", minified_css, "</style>"),
    '<script type="module" src="app.js"></script>':
        ('<script type="module" blocking="render">\n', "app.js", minified_js, "</script>"),
}
MODULE = "sawangles.wasm"  # linked into SITE_DIR by the build
# What a phone's keyboard offers for each kind of field: digits, digits and a point, or all
# (a length takes fractions such as 1-1/2, a unit its letters), which needs no word.
INPUT_MODES = {"count": "numeric", "angle": "decimal"}
# A form of fields, whose inputs take from it that the browser neither completes nor
# spell-checks them.
FORM = ('<form class="fields"', '<form class="fields" autocomplete="off" spellcheck="false"')
# A field, and where the view opens on an example, the value it starts with in place of none.
FIELD = re.compile(r"<!-- field (\S+) (\S+)(?: = (.+?))? -->")
CHOICE = re.compile(r"<!-- choice (\S+) (\S+) (.+?) : (.+?) -->")
# The buttons that start a saw from the built-in ones, named by a view's field whose entries
# for them are their kinds' words.
BUILT_INS = re.compile(r"<!-- built-ins (\S+) (\S+) -->")


def built_in(field):
    """A saw field's entry for each built-in saw, which the page starts a saw from."""
    if not field["built_in"]:
        return ""
    return f" data-built-in='{html.escape(compact(field['built_in']), quote=False)}'"


def compact(value):
    """A JSON text with no blank in it but the strings'."""
    return json.dumps(value, separators=(",", ":"))


def text_field(view, field, ident, value, extra=""):
    mode = INPUT_MODES.get(field["kind"])
    if mode:
        extra = f' inputmode="{mode}"{extra}'
    return (f'<input id="{ident}" name="{field["name"]}" value="{html.escape(value)}"{extra} '
            f'aria-describedby="{view}-{field["name"]}-hint {view}-{field["name"]}-error">')


def messages(view, field):
    name = field["name"]
    return (f'  <p class="hint" id="{view}-{name}-hint">{html.escape(field["hint"])}</p>\n',
            f'  <p class="error" id="{view}-{name}-error" data-error="{name}"></p>\n')


def field_html(view, field, start=None):
    """A field as the form shows it, with its label, hint and the place of its message; its
    value to start with its default, or `start`."""
    if start is not None:
        field = {**field, "default": start}
    name, label = field["name"], html.escape(field["label"])
    ident = f"{view}-{name}"
    hint, error = messages(view, field)
    kind = field["kind"]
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
        return (f'<fieldset class="field choice" aria-describedby="{ident}-hint">\n'
                f'  <legend>{label}</legend>\n{hint}{radios}{error}</fieldset>\n')
    if kind == "pair":
        # A board each: board B's field left empty takes board A's measure.
        inputs = "".join(
            f'    <label for="{ident}{suffix}">{board}</label>'
            + text_field(view, field, ident + suffix, value, f' data-item="{item}"') + "\n"
            for item, (board, suffix, value) in enumerate(
                (("A", "", field["default"]), ("B", "-b", ""))))
        return (f'<fieldset class="field pair">\n  <legend>{label}</legend>\n{hint}'
                f'  <div class="boards">\n{inputs}  </div>\n{error}</fieldset>\n')
    defaults = field["defaults"]
    value = next(iter(defaults.values())) if defaults else field["default"]
    extra = ""
    if defaults:  # a length: its default follows the units
        extra = f" data-defaults='{html.escape(compact(defaults), quote=False)}'"
    if kind == "unit":
        extra = ' data-remembered="1"'
    extra += built_in(field)
    return (f'<div class="field">\n  <label for="{ident}">{label}</label>\n{hint}  '
            f'{text_field(view, field, ident, value, extra)}\n{error}</div>\n')


def choice_html(view, group, ways, legend, fields):
    """Radios that choose which fields give one measure: "angle | sides" offers a plan angle or
    a number of sides, the first way chosen. A way named otherwise than by its fields' labels
    says its words after them: "ring-gap open sides = The wedge"; its first field names it."""
    radios = []
    for i, way in enumerate(ways.split(" | ")):
        way, _, words = way.partition(" = ")
        names = way.split()
        label = " and ".join(fields[name]["label"] for name in names)
        label = label[0] + label[1:].lower() if i and len(names) > 1 else label
        label = words or label
        radios.append(f'  <label class="check"><input id="{view}-by-{names[0]}" type="radio" '
                      f'name="{view}-{group}" value="{" ".join(names)}" data-choice'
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


def lay_out_fields(text, tables):
    def named(view):
        return {field["name"]: field for field in tables[view]}

    def looked_up(match):
        view, name = match.groups()[:2]
        if name not in named(view):
            sys.exit(f"build_page.py: the module has no field '{name}' in the view '{view}'")
        return view, named(view)[name]

    text = CHOICE.sub(lambda m: choice_html(*m.groups(), named(m.group(1))), text)
    text = BUILT_INS.sub(lambda m: built_ins_html(looked_up(m)[1]), text)
    return FIELD.sub(lambda m: field_html(*looked_up(m), m.group(3)), text)


def main(source, manual, site, fields):
    with open(os.path.join(source, "index.html"), encoding="utf-8") as page:
        text = page.read()
    marker = "<!-- the manual -->"
    for name in (marker, *INLINED):
        if name not in text:
            sys.exit(f"build_page.py: index.html has no '{name}'")
    with open(fields, encoding="utf-8") as tables:
        text = lay_out_fields(text, json.load(tables))
    text = text.replace(marker, manual_html(manual)).replace(*FORM)
    for name, (start, source_name, minified, end) in INLINED.items():
        with open(os.path.join(source, source_name), encoding="utf-8") as inlined:
            text = text.replace(name, start + minified(inlined.read()) + end)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as page:
        page.write(minified_html(text))
    for name in COPIED:
        if name.endswith(".webmanifest"):
            with open(os.path.join(source, name), encoding="utf-8") as manifest:
                app = json.load(manifest)
            with open(os.path.join(site, name), "w", encoding="utf-8") as manifest:
                manifest.write(compact(app))
        else:
            shutil.copyfile(os.path.join(source, name), os.path.join(site, name))

    # The page's own address ("./") stands for index.html, which a host may serve under
    # either.
    cached = ["./", "index.html", *COPIED, MODULE]
    digest = hashlib.sha256()
    for name in cached[1:]:
        with open(os.path.join(site, name), "rb") as file:
            digest.update(name.encode() + b"\0" + file.read())
    with open(os.path.join(source, "sw.js"), encoding="utf-8") as worker:
        text = worker.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as worker:
        worker.write(minified_js(text))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
