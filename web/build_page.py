"""Lays out the page's folder of static files: the page with the manual's sections, its style
sheet and its module in it (one file to fetch before the WebAssembly module, not three), its
manifest and icons beside the module that the build made, and the service worker that caches
them all under a name that changes with any of them.

usage: build_page.py SOURCE_DIR MANUAL SITE_DIR
"""
import hashlib
import json
import os
import shutil
import sys

from manual_html import manual_html

COPIED = ("manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png")
# What index.html names, and what stands there in the laid-out page.
INLINED = {
    '<link rel="stylesheet" href="style.css">': ("<style>\n", "style.css", "</style>"),
    '<script type="module" src="app.js"></script>':
        ('<script type="module" blocking="render">\n', "app.js", "</script>"),
}
MODULE = "sawangles.wasm"  # linked into SITE_DIR by the build


def main(source, manual, site):
    with open(os.path.join(source, "index.html"), encoding="utf-8") as page:
        text = page.read()
    marker = "<!-- the manual -->"
    for name in (marker, *INLINED):
        if name not in text:
            sys.exit(f"build_page.py: index.html has no '{name}'")
    text = text.replace(marker, manual_html(manual))
    for name, (start, source_name, end) in INLINED.items():
        with open(os.path.join(source, source_name), encoding="utf-8") as inlined:
            text = text.replace(name, start + inlined.read() + end)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as page:
        page.write(text)
    for name in COPIED:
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
        worker.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
