#!/usr/bin/env python3
"""`orvella --export-ics FILE` and `orvella --import-ics FILE` work on the data folder without
a window or a display, print what they did and exit 0, or print the error and exit non-zero;
an export imported into an empty data folder gives a byte-identical todos.json. While the
program runs, a command hands its work to it: the running program's list takes the import in,
and its todos.json is what it writes."""

import json
import os
import shutil
import subprocess
import sys
import tempfile

from desktop_session import Session, read_json, wait_for

TODOS = [
    {"id": "9b2f6c1e-4a57-4d8e-9c61-0f7d2b8e5a10", "title": "写周报, 发给组长", "notes": "第一行\n第二行; 还有",
     "colorValue": 4280391411, "taskDate": "2025-03-07T00:00:00.000", "deadlineType": 1,
     "deadlineDate": "2025-03-10T00:00:00.000", "reminderTime": {"hour": 9, "minute": 30},
     "repeatRule": 0, "repeatWeekdays": [5], "repeatMonthDay": 7, "repeatYearMonth": 3,
     "repeatYearDay": 7, "isCompleted": True, "focusMinutes": 25, "totalFocusedSeconds": 1500,
     "tags": ["工作"], "completedDates": [], "completedTimestamps": {},
     "completedAt": "2025-03-07T14:03:22.518734", "createdAt": "2025-03-06T20:15:01.250"},
    {"id": "0c4d8e2a-7b1f-4e3a-8d5c-6a9b0e1f2d34", "title": "跑步 🏃", "notes": "",
     "colorValue": 4294198070, "taskDate": "2025-03-03T00:00:00.000", "deadlineType": 0,
     "deadlineDate": None, "reminderTime": None, "repeatRule": 2, "repeatWeekdays": [1, 3, 5],
     "repeatMonthDay": 3, "repeatYearMonth": 3, "repeatYearDay": 3, "isCompleted": False,
     "focusMinutes": 30, "totalFocusedSeconds": 0, "tags": ["健身", "习惯"],
     "completedDates": ["2025-03-03", "2025-03-05", "2025-03-04"],
     "completedTimestamps": {"2025-03-03": "2025-03-03T07:12:09.000001",
                             "2025-03-05": "2025-03-05T07:30:00.000",
                             "2025-03-04": "2025-03-05T21:00:00.000"},
     "completedAt": None, "createdAt": "2025-03-01T08:00:00.000"},
]


class Home:
    """A home folder of its own, without a display."""

    def __init__(self, program):
        self.program = program
        self.path = tempfile.mkdtemp(prefix="orvella-ics-")
        self.env = dict(os.environ, HOME=self.path, XDG_CONFIG_HOME=self.path + "/.config",
                        XDG_RUNTIME_DIR=self.path, QT_QPA_PLATFORM="")
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)

    def data_file(self, name):
        return os.path.join(self.path, "Documents", "Mivora", name)

    def run(self, *args):
        return subprocess.run([self.program, *args], env=self.env, cwd=self.path,
                              capture_output=True, text=True, timeout=60)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def expect(result, code, stdout=None, stderr_part=None):
    assert result.returncode == code, (result.returncode, result.stdout, result.stderr)
    if stdout is not None:
        assert result.stdout == stdout, repr(result.stdout)
    if stderr_part is not None:
        assert stderr_part in result.stderr, repr(result.stderr)


def main():
    program = os.path.abspath(sys.argv[1])
    source, target = Home(program), Home(program)
    try:
        os.makedirs(os.path.dirname(source.data_file("todos.json")))
        stored = json.dumps(TODOS, ensure_ascii=False, separators=(",", ":")).encode()
        with open(source.data_file("todos.json"), "wb") as file:
            file.write(stored)

        expect(source.run("--export-ics", "备份.ics"), 0, "已导出 2 个待办\n")
        exported = os.path.join(source.path, "备份.ics")
        with open(exported, "rb") as file:
            assert file.read().startswith(b"BEGIN:VCALENDAR\r\n")

        expect(target.run("--import-ics", exported), 0, "已导入 2 个待办，跳过 0 个\n")
        with open(target.data_file("todos.json"), "rb") as file:
            assert file.read() == stored, "the imported todos.json differs from the exported one"

        again = target.run("--import-ics", exported)
        expect(again, 0)
        lines = again.stdout.splitlines()
        assert lines[0] == "已导入 0 个待办，跳过 2 个", lines
        assert lines[1] == "跳过 9b2f6c1e-4a57-4d8e-9c61-0f7d2b8e5a10「写周报, 发给组长」：已存在", lines

        expect(target.run("--import-ics", "missing.ics"), 1, "", "无法读取文件")
        expect(target.run("--import-ics", target.data_file("todos.json")), 1, "",
               "这不是 iCalendar 文件或文件不完整")
        expect(target.run("--export-ics", "no/such/folder/x.ics"), 1, "", "导出失败")
        expect(target.run("--export-ics", "a.ics", "--import-ics", "b.ics"), 2)
        with open(target.data_file("todos.json"), "rb") as file:
            assert file.read() == stored, "a failed command changed the data"

        version = target.run("--version")
        expect(version, 0, "Orvella 1.0.0\n")
        usage = target.run("--help")
        expect(usage, 0)
        assert "--export-ics <文件>" in usage.stdout and "--import-ics <文件>" in usage.stdout
        handed_over(program, exported)
        print("command line export and import passed")
    finally:
        source.remove()
        target.remove()


def handed_over(program, exported):
    session = Session(program)
    try:
        app = session.start()
        window = session.wait_for_main_window()
        env = dict(session.env)
        env.pop("DISPLAY")
        result = subprocess.run([program, "--import-ics", exported], env=env, capture_output=True,
                                text=True, timeout=60)
        expect(result, 0, "已导入 2 个待办，跳过 0 个\n")
        assert app.poll() is None, "the running program must go on"
        wait_for(lambda: len(read_json(session.data_file("todos.json")) or []) == 2,
                 "the running program to save what came in")
        # Had the command written the file beside it, the running program's list would not hold
        # the imported to-dos, and its next save would drop them.
        session.add_todo(window, "added in the window")
        wait_for(lambda: len(read_json(session.data_file("todos.json")) or []) == 3,
                 "the running program to save its list with the import in it")
        exported_again = os.path.join(session.home, "again.ics")
        result = subprocess.run([program, "--export-ics", exported_again], env=env,
                                capture_output=True, text=True, timeout=60)
        expect(result, 0, "已导出 3 个待办\n")
        session.xdotool("mousemove", "--window", str(window), "100", "100", "key", "ctrl+q")
        assert app.wait(timeout=15) == 0, app.returncode
    finally:
        session.close()


if __name__ == "__main__":
    main()
