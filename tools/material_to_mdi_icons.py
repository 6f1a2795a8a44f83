#!/usr/bin/env python3
"""Renames Material Icons names to the app's icon font names (Material Design Icons) in QML
files, after the table material_to_mdi_icons.txt beside this script.

    tools/material_to_mdi_icons.py src/screens/calendar src/screens/kanban/KanbanScreen.qml

A quoted name from the table is replaced on a line that gives an icon: after a property or
key `name`, `icon`, `iconName` or one ending in `Icon` or `IconName` (`name: "event"`,
`iconName: on ? "timer" : "timer_off"`, `{ "icon": "label" }`). Every replacement is printed;
a quoted name from the table on any other line is printed as left alone, to be looked at by
hand (a page's name such as "settings" is not an icon). Folders are searched for *.qml and
*.js files."""

import pathlib
import re
import sys

ICON_KEY = re.compile(r"""(?<![.\w])["']?(name|icon|iconName|\w+Icon|\w+IconName)["']?\s*:""")
QUOTED = re.compile(r"""(["'])([a-z0-9_]+)\1""")


def load_table():
    table = {}
    path = pathlib.Path(__file__).with_name("material_to_mdi_icons.txt")
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            old, new = line.split()
            table[old] = new
    return table


def files_under(arguments):
    for argument in arguments:
        path = pathlib.Path(argument)
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in (".qml", ".js"))
        else:
            yield path


def convert(path, table):
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    for number, line in enumerate(lines, start=1):
        names = [m for m in QUOTED.finditer(line) if m.group(2) in table]
        if not names:
            continue
        if not ICON_KEY.search(line):
            for match in names:
                print(f"{path}:{number}: left alone: {match.group(0)}")
            continue

        def rename(match):
            name = match.group(2)
            if name not in table:
                return match.group(0)
            quote = match.group(1)
            print(f"{path}:{number}: {name} -> {table[name]}")
            return quote + table[name] + quote

        lines[number - 1] = QUOTED.sub(rename, line)
    path.write_text("".join(lines), encoding="utf-8")


def main(arguments):
    if not arguments:
        print(__doc__)
        return 2
    table = load_table()
    for path in files_under(arguments):
        convert(path, table)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
