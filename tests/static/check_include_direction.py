#!/usr/bin/env python3
"""Includes point down the layers and never into another page's folder.

A file may include from its own layer or from one below it:

    records, rules, storage, platform interfaces   models/ storage/ platform/
    stores                                         providers/
    sync and exchange formats                      sync/
    page rules                                     screens/<page>/rules/
    view objects, shared pieces, desktop adapters  screens/<page>/ widgets/ platform/desktop/
    the program                                    main.cpp, app_setup, qml_stores, command_line

and, beyond that, a page's rules never reach a store (they take records and values, so they
are checked without one), and a page never includes another page's folder: what two pages
share moves down.

    check_include_direction.py SOURCE_FOLDER
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    """The layer of a path relative to the source folder, and its page if it has one."""
    parts = path.split("/")
    top = parts[0]
    if top in ("models", "storage"):
        return 0, None
    if top == "platform":
        return (4, None) if parts[1] == "desktop" else (0, None)
    if top == "providers":
        return 1, None
    if top == "sync":
        return 2, None
    if top == "screens":
        return (3 if parts[2] == "rules" else 4), parts[1]
    if top == "widgets":
        return 4, None
    return 5, None


def resolve(source_folder, including, name):
    """The included file relative to the source folder: beside the including file, from the
    source folder, or from a page's or the shared pieces' folder, as the build looks."""
    candidates = [os.path.join(os.path.dirname(including), name), name, os.path.join("widgets", name)]
    candidates += [os.path.join("screens", page, name)
                   for page in sorted(os.listdir(os.path.join(source_folder, "screens")))]
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(source_folder, candidate)):
            return candidate
    return None


def faults(source_folder):
    found = []
    for folder, _, files in os.walk(source_folder):
        for file_name in sorted(files):
            if not file_name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, file_name), source_folder)
            layer, page = layer_of(path)
            with open(os.path.join(source_folder, path), encoding="utf-8") as source:
                names = INCLUDE.findall(source.read())
            for name in names:
                target = resolve(source_folder, path, name)
                if target is None:
                    continue
                target_layer, target_page = layer_of(target)
                if target_layer > layer:
                    found.append("%s includes %s from a layer above its own" % (path, target))
                elif page and target_page and page != target_page:
                    found.append("%s includes %s from another page's folder" % (path, target))
                elif layer == 3 and target.startswith("providers/"):
                    found.append("%s: a page's rules include the store %s" % (path, target))
    return found


def main():
    found = faults(sys.argv[1])
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
