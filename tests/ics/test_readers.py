#!/usr/bin/env python3
"""An exported file as another program's reader takes it: Python's icalendar parses it without
an error and reads every title, note and tag as it was written, through iCalendar's escaping
and line folding; every line ends with CRLF and is at most 75 octets long.

    test_readers.py ICS_EXPORT_DAYS TODOS_JSON"""

import json
import os
import subprocess
import sys
import tempfile

import icalendar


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
    read = 0
    for component in calendar.walk("VTODO"):
        todo = todos[str(component["UID"])]
        assert str(component["SUMMARY"]) == todo["title"], (str(component["SUMMARY"]), todo["title"])
        assert str(component.get("DESCRIPTION", "")) == todo["notes"], todo["id"]
        categories = component.get("CATEGORIES", [])
        tags = [str(tag) for category in (
            categories if isinstance(categories, list) else [categories]) for tag in category.cats]
        assert tags == todo["tags"], (tags, todo["tags"])
        read += 1
    assert read == len(todos), (read, len(todos))
    print(f"{len(lines)} lines and {read} to-dos read back by Python's icalendar")
    return 0


if __name__ == "__main__":
    sys.exit(main())
