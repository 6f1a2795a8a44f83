#!/usr/bin/env python3
"""A to-do whose title is a pasted blob, a megabyte without a space: the program starts, and
the to-do is ticked within a second of the click on its check box, because its card lays out
only the first part of the title. The stored title stays whole."""

import datetime
import sys
import time

from desktop_session import Session, read_json, wait_for

# The check box of the first card under the date strip of the 400 x 600 home page.
FIRST_CHECK_BOX = (45, 220)
TITLE = "x" * (1 << 20)


def main():
    session = Session(sys.argv[1])
    try:
        today = datetime.date.today().isoformat()
        session.write_data_file("todos.json", [{
            "id": "00000000-0000-4000-8000-000000000001", "title": TITLE, "notes": TITLE,
            "colorValue": 0xFF2196F3, "taskDate": today + "T00:00:00.000", "deadlineType": 0,
            "repeatRule": 0, "tags": [TITLE], "createdAt": today + "T08:00:00.000"}])
        app = session.start()
        window = session.wait_for_main_window()
        clicked = time.monotonic()
        session.xdotool("mousemove", "--window", str(window), *map(str, FIRST_CHECK_BOX),
                        "click", "1")

        def ticked():
            todos = read_json(session.data_file("todos.json"))
            return todos and todos[0].get("isCompleted")
        wait_for(ticked, "the to-do ticked", timeout=10)
        elapsed = time.monotonic() - clicked
        print("ticked %.2f s after the click" % elapsed)
        assert elapsed < 1.0, "the tick took %.1f s" % elapsed
        stored = read_json(session.data_file("todos.json"))[0]
        assert stored["title"] == TITLE and stored["tags"] == [TITLE], "the stored text was cut"
        session.xdotool("mousemove", "--window", str(window), "100", "100", "key", "ctrl+q")
        assert app.wait(timeout=15) == 0, app.returncode
        print("long title e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
