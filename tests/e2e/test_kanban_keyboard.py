#!/usr/bin/env python3
"""The board's keyboard in the real program under Xvfb, at the smallest window: Esc closes the
board's filter before it leaves the page, even once the focus has moved on from the filter's
field; and Ctrl+Z after a column was deleted puts kanban.json back as it was. The undo message, as the
program draws it, is written to the build's artifacts folder."""

import os
import shutil
import sys
import tempfile
import time

from desktop_session import Session, read_json, wait_for

WIDTH, HEIGHT = 400, 600


def board():
    def task(task_id, column, order, title):
        return {"id": task_id, "columnId": column, "title": title, "description": "",
                "priority": 1, "labelIds": [], "order": order,
                "createdAt": "2025-03-01T08:30:00.000", "updatedAt": "2025-03-01T08:30:00.000",
                "isArchived": False}
    return {
        "id": "board", "name": "我的看板",
        "columns": [{"id": "todo", "name": "待办", "order": 0},
                    {"id": "doing", "name": "进行中", "order": 1}],
        "tasks": [task("t1", "todo", 0, "整理需求文档"), task("t2", "todo", 1, "设计评审"),
                  task("d1", "doing", 0, "接口联调")],
        "labels": [],
        "createdAt": "2025-03-01T08:00:00.000",
    }


def click(session, x, y):
    session.click_and_rest(x, y, (WIDTH - 20, HEIGHT - 100))


def main():
    session = Session(sys.argv[1])
    pictures = tempfile.mkdtemp(prefix="orvella-board-keys-")
    artifacts = session.artifacts_folder()
    board_file = session.write_data_file("kanban.json", board())
    session.remember_window(WIDTH, HEIGHT)
    try:
        session.start()
        window = session.wait_for_main_window()
        session.xdotool("windowactivate", "--sync", str(window))
        session.xdotool("mousemove", str(WIDTH - 20), str(HEIGHT - 100))
        time.sleep(0.5)
        home = os.path.join(pictures, "home.png")
        session.capture_still(window, home)

        # The home title bar's board button, third from the right.
        click(session, WIDTH - 104, 28)
        time.sleep(0.7)
        plain = os.path.join(pictures, "board.png")
        session.capture_still(window, plain)

        session.press_keys(window, "ctrl+f")
        session.xdotool("type", "--delay", "40", "zzz")
        time.sleep(0.5)
        filtered = os.path.join(pictures, "filtered.png")
        wait_for(lambda: session.capture(window, filtered)
                 or session.differing_pixels(plain, filtered) > 1000, "Ctrl+F filters the board")

        # Tab leaves the field; Esc still closes the filter first.
        session.press_keys(window, "Tab")
        session.press_keys(window, "Escape")
        closed = os.path.join(pictures, "closed.png")
        session.wait_for_picture(window, plain, closed, "Esc closes the filter")

        session.press_keys(window, "Escape")
        back = os.path.join(pictures, "back.png")
        session.wait_for_picture(window, home, back, "the next Esc leaves the board")

        click(session, WIDTH - 104, 28)
        time.sleep(0.7)
        before = read_json(board_file)
        # The first column's menu, its "删除", and "删除" in the confirmation.
        click(session, 292, 92)
        click(session, 261, 188)
        click(session, 340, 368)
        wait_for(lambda: (read_json(board_file) or before)["columns"] != before["columns"],
                 "the column deleted")
        # The message as the program draws it, kept for people to look at; nothing compares it.
        session.capture_still(window, os.path.join(artifacts, "kanban_undo_message.png"))
        session.press_keys(window, "ctrl+z")
        wait_for(lambda: read_json(board_file) == before, "kanban.json as it was before the delete")
        print("board keyboard e2e passed")
    finally:
        session.close()
        shutil.rmtree(pictures, ignore_errors=True)


if __name__ == "__main__":
    main()
