#!/usr/bin/env python3
"""The calendar page of the real program under Xvfb, driven by real pointer input: opened from
the home title bar without a tip for the button that opens under the resting pointer, paged
by one wheel notch each way and by a quick swipe, not paged by a drag that came to rest
before the release, and closed by a tap on a day. Leaves calendar_month.png
and calendar_week.png beside the test run for people to look at."""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from desktop_session import Session, wait_for

# Places in the 400 x 600 window: the calendar button of the home title bar, the calendar's
# title, its view switch, and the body below the weekday header.
CALENDAR_BUTTON = (336, 28)
TITLE_REGION = "200x36+100+10"
VIEW_SWITCH = (328, 28)
BODY_Y = 300


def todo(number, title, day, color=0xFF2196F3, **fields):
    created = datetime.datetime.combine(day, datetime.time(8, 0)).isoformat(timespec="milliseconds")
    record = {"id": "00000000-0000-4000-8000-%012d" % number, "title": title, "notes": "",
              "colorValue": color, "taskDate": day.isoformat() + "T00:00:00.000",
              "deadlineType": 0, "repeatRule": 0, "createdAt": created}
    record.update(fields)
    return record


def write_todos(home):
    today = datetime.date.today()
    monday = today - datetime.timedelta(days=today.weekday())
    tuesday = (monday + datetime.timedelta(days=1)).isoformat()
    todos = [todo(i, title, today) for i, title in enumerate(["写周报", "买菜", "健身 30 分钟", "读书"])]
    todos[1]["isCompleted"] = True
    todos.append(todo(10, "晨跑", monday, 0xFF4CAF50, repeatRule=1, completedDates=[tuesday],
                      completedTimestamps={tuesday: tuesday + "T07:00:00.000"},
                      reminderTime={"hour": 6, "minute": 30}))
    todos.append(todo(11, "项目评审会议", monday + datetime.timedelta(days=2), 0xFFF44336,
                      reminderTime={"hour": 14, "minute": 0}))
    todos.append(todo(12, "周末大扫除", monday + datetime.timedelta(days=5), 0xFF9C27B0))
    folder = os.path.join(home, "Documents", "Mivora")
    os.makedirs(folder)
    with open(os.path.join(folder, "todos.json"), "w", encoding="utf-8") as file:
        json.dump(todos, file, ensure_ascii=False)


class Window:
    def __init__(self, session, window):
        self.session = session
        self.id = str(window)

    def click(self, x, y):
        self.session.xdotool("mousemove", "--window", self.id, str(x), str(y), "click", "1")

    def move(self, x, y):
        self.session.xdotool("mousemove", "--window", self.id, str(x), str(y))

    def wheel(self, button):
        self.session.xdotool("mousemove", "--window", self.id, "200", str(BODY_Y), "click",
                             str(button))

    def drag(self, xs, hold):
        """Presses at the first x, moves through the others 15 ms apart, as a quick hand does,
        and lets go `hold` seconds after the last move; one xdotool run, so a busy machine
        does not stretch the moves apart."""
        steps = ["mousemove", "--window", self.id, str(xs[0]), str(BODY_Y), "mousedown", "1"]
        for x in xs[1:]:
            steps += ["sleep", "0.015", "mousemove", "--window", self.id, str(x), str(BODY_Y)]
        steps += ["sleep", str(hold or 0.005), "mouseup", "1"]
        self.session.xdotool(*steps)

    def picture(self, path):
        """The whole window, with the pointer moved off the buttons so no tooltip shows."""
        self.session.xdotool("mousemove", "--window", self.id, "200", "595")
        time.sleep(1.0)
        self.shot(path)

    def shot(self, path, crop=None):
        command = ["import", "-window", self.id]
        if crop:
            command += ["-crop", crop, "+repage"]
        subprocess.run(command + [path], env=self.session.env, check=True)


def same_image(env, first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"], env=env,
                            capture_output=True, text=True)
    return result.stderr.strip().split()[0] == "0"


def main():
    session = Session(sys.argv[1])
    shots = tempfile.mkdtemp(prefix="orvella-calendar-shots-")
    try:
        write_todos(session.home)
        session.start()
        window = Window(session, session.wait_for_main_window())

        def title(name):
            path = os.path.join(shots, name + ".png")
            window.shot(path, TITLE_REGION)
            return path

        def settled_title(name, unlike=None):
            """The title once it differs from `unlike` and two looks a moment apart agree, so
            no page transition is caught half-way."""
            def steady():
                first = title(name + "-a")
                if unlike and same_image(session.env, first, unlike):
                    return None
                time.sleep(0.2)
                return (same_image(session.env, first, title(name))
                        and os.path.join(shots, name + ".png"))
            return wait_for(steady, name, timeout=10)

        def title_is(name, reference):
            return wait_for(lambda: same_image(session.env, title(name), reference), name,
                            timeout=5)

        home_title = settled_title("home")
        window.click(*CALENDAR_BUTTON)
        this_month = settled_title("this-month", unlike=home_title)

        # The pointer rests where the calendar button was, now over the view switch, which the
        # pointer never moved onto: no tip; a move over the switch then shows it.
        resting, moved = (os.path.join(shots, name + ".png") for name in ("resting", "moved"))
        time.sleep(1.5)
        window.shot(resting)
        window.move(VIEW_SWITCH[0] + 2, VIEW_SWITCH[1] + 2)
        time.sleep(1.5)
        window.shot(moved)
        assert session.differing_pixels(resting, moved) > 200, \
            "the view switch showed its tip under a resting pointer, or none after a move"
        window.picture("calendar_month.png")

        window.wheel(5)  # one notch down: the next month
        next_month = settled_title("next-month", unlike=this_month)
        window.wheel(4)  # one notch up: back
        title_is("wheel-up", this_month)

        window.drag([300, 280, 250, 200, 150], hold=0)  # a quick swipe to the left
        title_is("swiped", next_month)
        window.drag([150, 200, 250, 300], hold=0.5)  # to the right, held still before letting go
        time.sleep(0.5)
        assert same_image(session.env, title("held"), next_month), "a drag without velocity paged"
        window.wheel(4)
        title_is("back-again", this_month)

        window.click(*VIEW_SWITCH)
        settled_title("week", unlike=this_month)
        window.picture("calendar_week.png")
        window.click(*VIEW_SWITCH)
        title_is("month-again", this_month)

        window.click(200, BODY_Y)  # a day of the month: selected, and the page closes
        title_is("closed", home_title)
        print("calendar e2e passed")
    finally:
        session.close()
        shutil.rmtree(shots, ignore_errors=True)


if __name__ == "__main__":
    main()
