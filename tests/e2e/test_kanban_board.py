#!/usr/bin/env python3
"""The real program under Xvfb on a coloured Kanban board: the board with dark, light and empty
columns, a card and a column in the middle of a drag with the mouse, and the column editor in
custom mode. Each is written as a PNG to the build's artifacts folder; the drops must land in
kanban.json where they were made."""

import os
import subprocess
import sys
import time

from desktop_session import Session, read_json, wait_for

WIDTH, HEIGHT = 1280, 800
TITLE_BAR = 56


def task(task_id, column, order, title, **extra):
    record = {"id": task_id, "columnId": column, "title": title, "description": "",
              "priority": 1, "labelIds": [], "order": order,
              "createdAt": "2025-03-01T08:30:00.000", "updatedAt": "2025-03-01T08:30:00.000",
              "isArchived": False}
    record.update(extra)
    return record


def board():
    return {
        "id": "board", "name": "我的看板",
        "columns": [
            {"id": "todo", "name": "待办", "order": 0},
            {"id": "doing", "name": "进行中", "order": 1, "backgroundColor": 0xFF78909C},
            {"id": "done", "name": "已完成", "order": 2, "backgroundColor": 0xFFF8F9FA},
            {"id": "later", "name": "以后再说", "order": 3},
        ],
        "tasks": [
            task("t1", "todo", 0, "整理需求文档", description="和产品确认范围，补充验收标准。"),
            task("t2", "todo", 1, "设计评审", backgroundColor=0xFFFFCC80),
            task("t3", "todo", 2, "修复登录页的布局问题"),
            task("d1", "doing", 0, "接口联调", description="订单与支付两个模块。"),
            task("d2", "doing", 1, "性能测试", backgroundColor=0xFF5B21B6),
            task("f1", "done", 0, "发布 1.2 版本"),
        ],
        "labels": [],
        "createdAt": "2025-03-01T08:00:00.000",
        "backgroundColor": 0xFF1E40AF,
    }


def column_x(index):
    """Left edge of the index-th column: each is preceded by a 12-wide gap and followed by a
    12-wide margin."""
    return 12 + index * 324


def screenshot(session, path):
    subprocess.run(["import", "-window", "root", path], env=session.env, check=True)


def mouse(session, *args):
    session.xdotool(*args)
    time.sleep(0.05)


def drag(session, start, end, steps=24):
    mouse(session, "mousemove", str(start[0]), str(start[1]))
    mouse(session, "mousedown", "1")
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        mouse(session, "mousemove", str(x), str(y))
    time.sleep(0.4)


def stored_board(path, condition):
    def read():
        data = read_json(path)
        return data if data is not None and condition(data) else None
    return read


def shown(data, column):
    tasks = [t for t in data["tasks"] if t["columnId"] == column and not t["isArchived"]]
    return [t["id"] for t in sorted(tasks, key=lambda t: t["order"])]


def main():
    session = Session(sys.argv[1])
    artifacts = session.artifacts_folder()
    board_file = session.write_data_file("kanban.json", board())
    session.remember_window(WIDTH, HEIGHT)
    try:
        session.start()
        window = session.wait_for_main_window()
        wait_for(lambda: "Geometry: %dx%d" % (WIDTH, HEIGHT) in
                 session.xdotool("getwindowgeometry", str(window)), "the remembered window size")
        time.sleep(0.5)

        # The home title bar's buttons stand at its right end, 40 wide; the board is third.
        mouse(session, "mousemove", str(WIDTH - 104), str(TITLE_BAR // 2), "click", "1")
        # The pointer leaves the board's own buttons, so no tooltip covers the picture.
        mouse(session, "mousemove", str(WIDTH - 20), str(HEIGHT - 100))
        time.sleep(1.5)
        screenshot(session, os.path.join(artifacts, "kanban_board.png"))

        # The first card of 待办 dragged between the two cards of 进行中.
        card = (column_x(0) + 150, TITLE_BAR + 12 + 48 + 4 + 4 + 30)
        between = (column_x(1) + 150, card[1] + 60)
        drag(session, card, between)
        screenshot(session, os.path.join(artifacts, "kanban_card_drag.png"))
        mouse(session, "mouseup", "1")
        wait_for(stored_board(board_file, lambda d: shown(d, "doing") == ["d1", "t1", "d2"]),
                 "the card in 进行中 between its two cards")

        # 待办 dragged by its handle to after 已完成.
        handle = (column_x(0) + 20, TITLE_BAR + 12 + 24)
        drag(session, handle, (column_x(2) + 250, handle[1]))
        screenshot(session, os.path.join(artifacts, "kanban_column_drag.png"))
        mouse(session, "mouseup", "1")

        def order_after_drop(data):
            columns = sorted(data["columns"], key=lambda c: c["order"])
            return [c["id"] for c in columns] == ["doing", "done", "todo", "later"]
        wait_for(stored_board(board_file, order_after_drop), "待办 after 已完成")
        time.sleep(0.5)

        # The editor of 进行中 (now the first column) from its menu's "编辑", switched to custom
        # mode from the name field, which has the focus, by the keyboard.
        menu_button = (column_x(0) + 280, TITLE_BAR + 12 + 24)
        mouse(session, "mousemove", str(menu_button[0]), str(menu_button[1]), "click", "1")
        time.sleep(0.6)
        mouse(session, "mousemove", str(menu_button[0] + 40), str(menu_button[1] + 48), "click", "1")
        time.sleep(0.8)
        mouse(session, "key", "Tab")
        mouse(session, "key", "space")
        time.sleep(0.6)
        screenshot(session, os.path.join(artifacts, "kanban_column_editor.png"))
        print("kanban board e2e passed; screenshots in", artifacts)
    finally:
        session.close()


if __name__ == "__main__":
    main()
