#!/usr/bin/env python3
"""The undo message in the real program under Xvfb: deleting a column of the board shows it,
and the program's log stays free of binding loops while it first lays the message out (the
Qt Quick tests stop on such warnings, but this one showed only in the running program)."""

import sys
import time

from desktop_session import Session, read_json, wait_for

WIDTH, HEIGHT = 400, 600


def board():
    return {
        "id": "board", "name": "我的看板",
        "columns": [{"id": "todo", "name": "待办", "order": 0},
                    {"id": "doing", "name": "进行中", "order": 1}],
        "tasks": [],
        "labels": [],
        "createdAt": "2025-03-01T08:00:00.000",
    }


def click(session, x, y):
    session.click_and_rest(x, y, (WIDTH - 20, HEIGHT - 100))


def main():
    session = Session(sys.argv[1])
    board_file = session.write_data_file("kanban.json", board())
    session.remember_window(WIDTH, HEIGHT)
    try:
        app = session.start()
        window = session.wait_for_main_window()
        session.xdotool("windowactivate", "--sync", str(window))
        time.sleep(0.5)
        # The home title bar's board button, then the first column's menu, its "删除" and
        # "删除" in the confirmation.
        click(session, WIDTH - 104, 28)
        time.sleep(0.7)
        before = read_json(board_file)
        click(session, 292, 92)
        click(session, 261, 188)
        click(session, 340, 368)
        wait_for(lambda: (read_json(board_file) or before)["columns"] != before["columns"],
                 "the column deleted")
        time.sleep(1.0)
        app.terminate()
        log = app.communicate(timeout=20)[0]
        session.started.remove(app)
        loops = [line for line in log.splitlines() if "Binding loop" in line]
        if loops:
            print("\n".join(loops))
            sys.exit(1)
        print("message log e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
