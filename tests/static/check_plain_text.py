#!/usr/bin/env python3
"""Every text element of the QML module lays its text out as plain text.

A text element left at its default format reads a text that looks like markup as rich text:
a to-do title "<img src='http://…'>" would make the page fetch that address, and "<b>" or
"<font>" would change how a title looks. Titles, notes, tags, labels and column names come from
files that other programs and other machines write, so no text element may read markup.

The rule, simple enough to hold everywhere: every Text, Label, TextArea and TextEdit sets
`textFormat` to PlainText in its own block, and tooltips show only fixed texts.

    check_plain_text.py SOURCE_FOLDER
"""

import os
import re
import sys

TEXT_TYPES = {"Text", "Label", "TextArea", "TextEdit"}
PLAIN_FORMAT = re.compile(r"^\s*textFormat\s*:\s*(Text|TextEdit)\.PlainText\s*$", re.M)
ANY_FORMAT = re.compile(r"^\s*textFormat\s*:", re.M)
DECLARATION = re.compile(r"(?<![\w.])((?:[A-Z]\w*\.)?([A-Z]\w*))\s*\{")
TOOLTIP_TEXT = re.compile(r"^\s*ToolTip\.text\s*:\s*(.+)$", re.M)
TIP = re.compile(r"^\s*tip\s*:\s*(.+)$", re.M)
FIXED = r'(?:qsTr\("[^"]*"\)|"[^"]*")'
# A fixed text, or a choice between two by a condition.
FIXED_TEXT = re.compile(r"^(?:.+\?\s*)?%s(?:\s*:\s*%s)?$" % (FIXED, FIXED))


def blanked(text):
    return re.sub(r"[^\n]", " ", text)


def without_strings_and_comments(source):
    """The source with the inside of every string and every comment blanked out, offsets kept,
    so that braces and names in them are not taken for code."""
    out = []
    i = 0
    while i < len(source):
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = len(source) if end < 0 else end
            out.append(blanked(source[i:end]))
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = len(source) if end < 0 else end + 2
            out.append(blanked(source[i:end]))
        elif source[i] in "\"'`":
            end = i + 1
            while end < len(source) and source[end] != source[i]:
                end += 2 if source[end] == "\\" else 1
            end = min(end, len(source) - 1) + 1
            out.append(source[i] + blanked(source[i + 1:end - 1]) + source[end - 1])
        else:
            end = i + 1
            out.append(source[i])
        i = end
    return "".join(out)


def own_block(code, start):
    """The text of the block opening at `start` with nested blocks blanked out."""
    depth = 0
    own = []
    for i in range(start, len(code)):
        c = code[i]
        if c == "{":
            depth += 1
            if depth == 1:
                continue
        elif c == "}":
            depth -= 1
            if depth == 0:
                return "".join(own)
        if depth == 1:
            own.append(c)
        elif c == "\n":
            own.append(c)
    raise ValueError("unbalanced braces")


def problems_in(path):
    source = open(path, encoding="utf-8").read()
    code = without_strings_and_comments(source)
    found = []
    for match in DECLARATION.finditer(code):
        if match.group(2) not in TEXT_TYPES:
            continue
        block = own_block(code, match.end() - 1)
        formats = [line for line in block.split("\n") if ANY_FORMAT.match(line)]
        if not formats or not all(PLAIN_FORMAT.match(line) for line in formats):
            line = code.count("\n", 0, match.start()) + 1
            found.append("%s:%d: %s without textFormat: Text.PlainText" % (path, line, match.group(1)))
    for pattern in (TOOLTIP_TEXT, TIP):
        for match in pattern.finditer(source):
            value = match.group(1).strip()
            if not FIXED_TEXT.match(value) and value != "tip":
                line = source.count("\n", 0, match.start()) + 1
                found.append("%s:%d: a tooltip shows %s, which is no fixed text" % (path, line, value))
    return found


def main():
    folder = sys.argv[1]
    problems = []
    files = 0
    for root, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(".qml"):
                files += 1
                problems += problems_in(os.path.join(root, name))
    for problem in problems:
        print(problem)
    if files == 0:
        print("no QML file under", folder)
        return 1
    print("%d QML files, %d problems" % (files, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
