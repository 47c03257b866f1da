"""The page's files as build_page.py lays them out: their comments and the blanks that nothing
needs taken out. A script's strings, template literals and regular expressions stay as
written, so that it parses as before, statement for statement; a style sheet's strings too; a
page's tags, and all that a <pre>, a <script> or a <style> holds.

A line end in a script is kept where the next line could otherwise join the statement before
it (after a name, a number, a closing bracket, ++ or a regular expression): there a line end
can end a statement, and the script relies on it.
"""
import re

WORD = frozenset("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$")
# After these a line end ends no statement, and before these it continues the one before.
JOINS_AFTER = frozenset("{([,;:=*%&|^!?<>~")
JOINS_BEFORE = frozenset(")]},;.:?=&|")
# Words after which a slash begins a regular expression, not a division.
BEFORE_EXPRESSION = frozenset(("return", "typeof", "instanceof", "in", "of", "new", "delete",
                               "void", "throw", "case", "do", "else", "yield", "await"))


def _quoted(text, at):
    """The end of the string literal that starts at `at`."""
    quote, at = text[at], at + 1
    while text[at] != quote:
        at += 2 if text[at] == "\\" else 1
    return at + 1


def _template_part(text, at):
    """The end of a template literal's text from `at` (after its ` or a }): past its closing `,
    and False; or past the ${ that opens an expression in it, and True."""
    while True:
        if text[at] == "\\":
            at += 2
        elif text[at] == "`":
            return at + 1, False
        elif text.startswith("${", at):
            return at + 2, True
        else:
            at += 1


def _regular_expression(text, at):
    """The end of the regular expression literal that starts at `at`, its flags left to follow
    as a word."""
    at, in_class = at + 1, False
    while in_class or text[at] != "/":
        if text[at] == "\\":
            at += 1
        elif text[at] == "[":
            in_class = True
        elif text[at] == "]":
            in_class = False
        at += 1
    return at + 1


def _starts_expression(last):
    """Whether a slash after token `last` begins a regular expression."""
    if not last:
        return True
    if last[-1] in WORD:
        return last in BEFORE_EXPRESSION
    return last[-1] not in ")]}"


def minified_js(text):
    out = []
    last = ""  # the last token written
    blank = ""  # what stood between it and the next: "", " " or a line end
    braces = []  # the depth of braces at which each open template expression began
    depth = 0
    at = 0

    def write(token):
        nonlocal last, blank
        if last and blank:
            before, after = last[-1], token[0]
            if "\n" in blank and before not in JOINS_AFTER and after not in JOINS_BEFORE:
                out.append("\n")
            elif (before in WORD and after in WORD) or (before == after and before in "+-/") \
                    or (before.isdigit() and after == "."):
                out.append(" ")
        out.append(token)
        last, blank = token, ""

    while at < len(text):
        c = text[at]
        if c in " \t\r\n":
            blank = "\n" if c == "\n" or blank == "\n" else " "
            at += 1
        elif text.startswith("//", at):
            end = text.find("\n", at)
            at = len(text) if end < 0 else end
            blank = blank or " "
        elif text.startswith("/*", at):
            end = text.index("*/", at) + 2
            blank = "\n" if "\n" in text[at:end] or blank == "\n" else " "
            at = end
        elif c in "'\"":
            end = _quoted(text, at)
            write(text[at:end])
            at = end
        elif c == "`" or (c == "}" and braces and braces[-1] == depth):
            if c == "}":
                braces.pop()
            end, opened = _template_part(text, at + 1)
            if opened:
                braces.append(depth)
            write(text[at:end])
            at = end
        elif c == "/" and _starts_expression(last):
            end = _regular_expression(text, at)
            write(text[at:end])
            at = end
        elif c in WORD:
            end = at
            while end < len(text) and text[end] in WORD:
                end += 1
            write(text[at:end])
            at = end
        else:
            depth += {"{": 1, "}": -1}.get(c, 0)
            write(c)
            at += 1
    return "".join(out) + "\n"


def minified_css(text):
    """The style sheet with its comments gone, each run of blanks one blank, and none beside
    the marks that need none: braces, semicolons, commas, a child combinator and after a colon
    (before one it may part a descendant from a pseudo-class, and stays)."""
    out = []
    at = 0
    while at < len(text):
        c = text[at]
        if text.startswith("/*", at):
            at = text.index("*/", at) + 2
            if out and out[-1] != " ":
                out.append(" ")
        elif c in " \t\r\n":
            if out and out[-1] != " ":
                out.append(" ")
            at += 1
        elif c in "'\"":
            end = _quoted(text, at)
            out.append(text[at:end])
            at = end
        else:
            if c in "{};,>" and out and out[-1] == " ":
                out.pop()
            if c == "}" and out and out[-1] == ";":
                out.pop()
            out.append(c)
            at += 1
            if c in "{};,>:":
                while at < len(text) and text[at] in " \t\r\n":
                    at += 1
    return "".join(out).strip() + "\n"


# What a page keeps as it is: a tag, and an element whose text is not the page's prose.
VERBATIM = re.compile(r"<(pre|script|style)\b.*?</\1>|<[^>]*>", re.S | re.I)
BLANKS = re.compile(r"\s+")


def minified_html(text):
    """The page with its comments gone and each run of blanks between its tags one blank, or one
    line end where it held one: the same page as a browser lays it out."""
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    out = []
    at = 0
    for kept in VERBATIM.finditer(text):
        out.append(BLANKS.sub(lambda m: "\n" if "\n" in m.group() else " ", text[at:kept.start()]))
        out.append(kept.group())
        at = kept.end()
    out.append(BLANKS.sub(lambda m: "\n" if "\n" in m.group() else " ", text[at:]))
    return "".join(out)
