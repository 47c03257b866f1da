"""Lays out the page's folder of static files: the page with the manual's sections in it, its
script, style, manifest and icons beside the WebAssembly module that the build made, and the
service worker that caches them all under a name that changes with any of them.

usage: build_page.py SOURCE_DIR MANUAL SITE_DIR
"""
import hashlib
import json
import os
import shutil
import sys

from manual_html import manual_html

COPIED = ("app.js", "style.css", "manifest.webmanifest", "icon.svg", "icon-192.png",
          "icon-512.png")
MODULE = "sawangles.wasm"  # linked into SITE_DIR by the build


def main(source, manual, site):
    with open(os.path.join(source, "index.html"), encoding="utf-8") as page:
        text = page.read()
    marker = "<!-- the manual -->"
    if marker not in text:
        sys.exit(f"build_page.py: index.html has no '{marker}'")
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as page:
        page.write(text.replace(marker, manual_html(manual)))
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
