#!/usr/bin/env python3
"""An exported file as other programs' readers take it: Python's icalendar parses it without
an error and reads every title, note and tag as it was written, through iCalendar's escaping
and line folding, from the standard property or, where that cannot carry it, the exact value in
Orvella's X- property; vobject, which calendar servers read with, takes each X- value whole, as
icalendar does; every line ends with CRLF and is at most 75 octets long.

    test_readers.py ICS_EXPORT_DAYS TODOS_JSON"""

import json
import os
import subprocess
import sys
import tempfile

import icalendar
import vobject


def exact_value(text):
    # icalendar 4 unescapes the line break in the JSON escape "\\n" too, which leaves a raw one
    # inside a JSON string: the same text, which a lenient JSON reader takes as it is. (It also
    # takes an escaped backslash before an "n" for a line break, so the table has none.)
    return json.loads(text, strict=False)


def exact_values(data):
    """Each to-do's X-ORVELLA- values as icalendar and as vobject read them, by UID."""
    by_icalendar, by_vobject = {}, {}
    for component in icalendar.Calendar.from_ical(data).walk("VTODO"):
        by_icalendar[str(component["UID"])] = {
            name: exact_value(str(value)) for name, value in component.items()
            if name.startswith("X-ORVELLA-")}
    for component in vobject.readOne(data.decode("utf-8")).vtodo_list:
        by_vobject[component.uid.value] = {
            line.name: exact_value(line.value) for line in component.getChildren()
            if line.name.startswith("X-ORVELLA-")}
    return by_icalendar, by_vobject


def main():
    helper, todos_file = sys.argv[1], sys.argv[2]
    with open(todos_file, encoding="utf-8") as file:
        todos = {todo["id"]: todo for todo in json.load(file)}
    with tempfile.TemporaryDirectory() as folder:
        ics = os.path.join(folder, "todos.ics")
        subprocess.run([helper, todos_file, ics, os.path.join(folder, "days.json"),
                        "2025-03-07", "2025-03-07"], check=True)
        with open(ics, "rb") as file:
            data = file.read()

    assert data.endswith(b"\r\n")
    lines = data[:-2].split(b"\r\n")
    for number, line in enumerate(lines, 1):
        assert b"\n" not in line and b"\r" not in line, f"line {number} has a bare line break"
        assert len(line) <= 75, f"line {number} has {len(line)} octets"
        line.decode("utf-8")  # a fold never cuts a character in two

    calendar = icalendar.Calendar.from_ical(data)
    exact, exact_by_vobject = exact_values(data)
    assert exact == exact_by_vobject, (exact, exact_by_vobject)
    read = 0
    for component in calendar.walk("VTODO"):
        todo = todos[str(component["UID"])]
        own = exact[todo["id"]]
        title = own.get("X-ORVELLA-TITLE", str(component["SUMMARY"]))
        assert title == todo["title"], (title, todo["title"])
        assert str(component.get("DESCRIPTION", "")) == todo["notes"], todo["id"]
        categories = component.get("CATEGORIES", [])
        tags = own.get("X-ORVELLA-TAGS", [str(tag) for category in (
            categories if isinstance(categories, list) else [categories]) for tag in category.cats])
        assert tags == todo["tags"], (tags, todo["tags"])
        read += 1
    assert read == len(todos), (read, len(todos))
    print(f"{len(lines)} lines and {read} to-dos read back by Python's icalendar")
    return 0


if __name__ == "__main__":
    sys.exit(main())
