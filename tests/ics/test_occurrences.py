#!/usr/bin/env python3
"""The days an exported file says each to-do falls on, as an independent expander of
iCalendar recurrences reads them (recurring-ical-events, which honours RDATE, EXDATE and
RECURRENCE-ID overrides), agree over ten years, 29 February 2028 among them, with the store's
own date rule; and so does whether the to-do is done on each of them.

    test_occurrences.py ICS_EXPORT_DAYS TODOS_JSON"""

import datetime
import json
import os
import subprocess
import sys
import tempfile

import icalendar
import recurring_ical_events

FIRST = datetime.date(2025, 1, 1)
LAST = datetime.date(2034, 12, 31)


def expanded_days(calendar):
    """uid -> {date key: done} of every occurrence the expander finds."""
    days = {}
    occurrences = recurring_ical_events.of(calendar, components=["VTODO"]).between(
        FIRST, LAST + datetime.timedelta(days=1))
    for occurrence in occurrences:
        start = occurrence["DTSTART"].dt
        if isinstance(start, datetime.datetime):
            start = start.date()
        done = str(occurrence.get("STATUS", "")) == "COMPLETED"
        days.setdefault(str(occurrence["UID"]), {})[start.isoformat()] = done
    return days


def main():
    helper, todos = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        ics = os.path.join(folder, "todos.ics")
        expected_file = os.path.join(folder, "days.json")
        subprocess.run([helper, todos, ics, expected_file, FIRST.isoformat(), LAST.isoformat()],
                       check=True)
        with open(ics, "rb") as file:
            calendar = icalendar.Calendar.from_ical(file.read())
        with open(expected_file, encoding="utf-8") as file:
            expected = json.load(file)

    actual = expanded_days(calendar)
    disagreements = []
    for uid, days in expected.items():
        found = actual.get(uid, {})
        for day in sorted(set(days) | set(found)):
            if days.get(day) != found.get(day):
                disagreements.append(f"{uid} {day}: the store says {days.get(day)}, "
                                     f"the expander {found.get(day)}")
    assert "2028-02-29" in expected["yearly-29-february"], "the leap day is in the table"
    if disagreements:
        print("\n".join(disagreements[:40]))
        print(f"{len(disagreements)} days disagree")
        return 1
    print(f"{sum(len(days) for days in expected.values())} days of {len(expected)} to-dos agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
