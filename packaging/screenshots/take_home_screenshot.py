#!/usr/bin/env python3
"""Takes the AppStream screenshot: the real program under its own Xvfb, with a few to-dos
for today in a throw-away home.

    packaging/screenshots/take_home_screenshot.py build/orvella packaging/screenshots/home.png
"""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time


def todo(number, title, colour, **fields):
    today = datetime.date.today().isoformat()
    record = {
        "id": "00000000-0000-4000-8000-%012d" % number, "title": title, "notes": "",
        "colorValue": colour, "taskDate": today + "T00:00:00.000", "deadlineType": 0,
        "deadlineDate": None, "reminderTime": None, "repeatRule": 0, "repeatWeekdays": [],
        "repeatMonthDay": 1, "repeatYearMonth": 1, "repeatYearDay": 1, "isCompleted": False,
        "focusMinutes": 25, "totalFocusedSeconds": 0, "tags": [], "completedDates": [],
        "completedTimestamps": {}, "completedAt": None, "createdAt": today + "T08:00:00.000",
    }
    record.update(fields)
    return record


def todos():
    today = datetime.date.today()
    in_three_days = (today + datetime.timedelta(days=3)).isoformat() + "T18:00:00.000"
    return [
        todo(1, "写本周周报", 0xFF5B8DEF, notes="附上本周的数据图表", tags=["工作"],
             deadlineType=1, deadlineDate=in_three_days, totalFocusedSeconds=1500),
        todo(2, "晨跑 5 公里", 0xFF22C55E, tags=["健康"], repeatRule=1,
             reminderTime={"hour": 21, "minute": 30}),
        todo(3, "阅读《深入理解计算机系统》第三章", 0xFFF59E0B, tags=["学习"], focusMinutes=45),
        todo(4, "给妈妈打电话", 0xFFEC4899, isCompleted=True,
             completedAt=today.isoformat() + "T09:12:00.000"),
    ]


def main():
    program, output = (os.path.abspath(argument) for argument in sys.argv[1:3])
    home = tempfile.mkdtemp(prefix="orvella-screenshot-")
    data = os.path.join(home, "Documents", "Mivora")
    os.makedirs(data)
    with open(os.path.join(data, "todos.json"), "w", encoding="utf-8") as file:
        json.dump(todos(), file, ensure_ascii=False)
    with open(os.path.join(data, "tags.json"), "w", encoding="utf-8") as file:
        json.dump(["工作", "健康", "学习"], file, ensure_ascii=False)

    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = ":" + pipe.readline().strip()
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("XDG_", "QT_", "DBUS_"))}
    env.update(DISPLAY=display, HOME=home)
    app = subprocess.Popen([program], env=env)
    try:
        window = None
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Orvella$"],
                                   env=env, capture_output=True, text=True).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.1)
        assert window, "the window did not show"
        time.sleep(3)  # the first frames and fonts settle
        subprocess.run(["import", "-window", window, output], env=env, check=True)
    finally:
        app.terminate()
        app.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(home)


if __name__ == "__main__":
    main()
