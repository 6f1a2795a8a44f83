#!/usr/bin/env python3
"""Fails when a QML file reads one of the app's singletons (Theme, the stores) without importing
the app's module. The engine then finds no such name and the binding quietly falls back to its
default, a spacing of 0 or no colour, which neither qmllint nor the page's tests report."""

import pathlib
import re
import sys


def singletons(src):
    names = {"Theme"}
    for header in src.rglob("*.h"):
        text = header.read_text(encoding="utf-8")
        for match in re.finditer(r"QML_NAMED_ELEMENT\((\w+)\)\s*QML_SINGLETON", text):
            names.add(match.group(1))
    return names


def main():
    src = pathlib.Path(sys.argv[1])
    used = re.compile(r"\b(" + "|".join(sorted(singletons(src))) + r")\.")
    missing = [str(path.relative_to(src)) for path in sorted(src.rglob("*.qml"))
               if used.search(path.read_text(encoding="utf-8"))
               and not re.search(r"^import Orvella\s*$", path.read_text(encoding="utf-8"), re.M)]
    for path in missing:
        print(path + ": reads the app's singletons without `import Orvella`")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
