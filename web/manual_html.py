"""The manual page's sections that tell how to set the saw, as HTML for the page.

The manual (docs/sawangles.1) is the one text: the page takes its sections as they stand.
Only the requests and escapes that the manual uses are known; any other stops the build, so
that no text is lost unseen.
"""
import html
import re

SECTIONS = ("CONVENTIONS", "SETTING THE SAW", "WORKED EXAMPLE")

ESCAPES = {r"\-": "-", r"\(aq": "'", r"\(lq": "\u201c", r"\(rq": "\u201d", r"\(bu": "\u2022",
           r"\en": "\\n", r"\&": "", r"\e": "\\"}


def inline(text):
    """A line's text: its roff escapes turned into characters, then HTML-escaped."""
    parts = re.split(r"(\\\(..|\\.)", text)
    for index in range(1, len(parts), 2):
        if parts[index] not in ESCAPES:
            raise SystemExit(f"manual_html.py: an escape it does not know in: {text}")
        parts[index] = ESCAPES[parts[index]]
    return html.escape("".join(parts), quote=False)


def alternating(words, tags):
    """.BR, .IR and the like: the words in turn in the two fonts, without spaces between."""
    parts = []
    for index, word in enumerate(words):
        tag = tags[index % 2]
        parts.append(f"<{tag}>{inline(word)}</{tag}>" if tag else inline(word))
    return "".join(parts)


FONT_REQUESTS = {".B": ("b",), ".I": ("i",), ".BR": ("b", ""), ".IR": ("i", ""),
                 ".RB": ("", "b"), ".RI": ("", "i"), ".BI": ("b", "i"), ".IB": ("i", "b")}


def convert(lines):
    """HTML for the lines of the chosen sections."""
    out = []
    paragraph = []   # the lines of the paragraph being gathered
    block = None     # "dl" or "ul" while a tagged or bulleted list is open
    tag_next = False  # the next line is a .TP's tag
    in_example = False

    def flush():
        if paragraph:
            out.append(f"<p>{' '.join(paragraph)}</p>" if block is None else " ".join(paragraph))
            paragraph.clear()

    def close_block():
        nonlocal block
        flush()
        if block == "dl":
            out.append("</dd></dl>")
        elif block == "ul":
            out.append("</li></ul>")
        block = None

    for line in lines:
        if in_example:
            if line.startswith(".EE"):
                out.append("</pre>")
                in_example = False
            else:
                out.append(inline(line))
            continue
        request, _, rest = line.partition(" ")
        if not line.startswith("."):
            text = inline(line)
        elif request in FONT_REQUESTS:
            words = rest.split(" ")
            tags = FONT_REQUESTS[request]
            text = alternating(words, tags) if len(tags) == 2 else f"<{tags[0]}>{inline(rest)}</{tags[0]}>"
        else:
            text = None
        if text is not None:
            if tag_next:
                out.append(f"<dt>{text}</dt><dd>")
                tag_next = False
            else:
                paragraph.append(text)
            continue
        if request == ".SH":
            close_block()
            out.append(f"<h3>{inline(rest.capitalize())}</h3>")
        elif request == ".SS":
            close_block()
            out.append(f"<h4>{inline(rest)}</h4>")
        elif request == ".PP":
            close_block()
        elif request == ".TP":
            flush()
            if block == "dl":
                out.append("</dd>")
            else:
                close_block()
                out.append("<dl>")
                block = "dl"
            tag_next = True
        elif request == ".IP":
            flush()
            if block == "ul":
                out.append("</li><li>")
            else:
                close_block()
                out.append("<ul><li>")
                block = "ul"
        elif request == ".EX":
            close_block()
            out.append("<pre>")
            in_example = True
        elif request in (".RS", ".RE"):
            close_block()
        else:
            raise SystemExit(f"manual_html.py: a request it does not know: {line}")
    close_block()
    # A <pre>'s lines keep their line ends; everything else is joined by them too.
    return re.sub(r"<pre>\n", "<pre>", "\n".join(out)).replace("\n</pre>", "</pre>")


def manual_html(path):
    """The chosen sections of the manual page at `path`, in the manual's order."""
    with open(path, encoding="utf-8") as manual:
        lines = manual.read().splitlines()
    chosen, keep = [], False
    for line in lines:
        if line.startswith(".SH "):
            keep = line[4:].strip('"') in SECTIONS
        if keep:
            chosen.append(line)
    return convert(chosen)
