#!/usr/bin/env python3
"""The real program under Xvfb on a coloured Kanban board: the board with dark, light and empty
columns, a card and a column in the middle of a drag with the mouse, and the column editor in
custom mode. Each is written as a PNG to the build's artifacts folder; the drops must land in
kanban.json where they were made."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from test_shell import Display, wait_for, xdotool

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


def screenshot(env, path):
    subprocess.run(["import", "-window", "root", path], env=env, check=True)


def mouse(env, *args):
    xdotool(env, *args)
    time.sleep(0.05)


def drag(env, start, end, steps=24):
    mouse(env, "mousemove", str(start[0]), str(start[1]))
    mouse(env, "mousedown", "1")
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        mouse(env, "mousemove", str(x), str(y))
    time.sleep(0.4)


def stored_board(path, condition):
    def read():
        try:
            with open(path, encoding="utf-8") as file:
                data = json.load(file)
        except (OSError, ValueError):
            return None
        return data if condition(data) else None
    return read


def shown(data, column):
    tasks = [t for t in data["tasks"] if t["columnId"] == column and not t["isArchived"]]
    return [t["id"] for t in sorted(tasks, key=lambda t: t["order"])]


def main():
    program = os.path.abspath(sys.argv[1])
    artifacts = os.path.join(os.path.dirname(program), "artifacts")
    os.makedirs(artifacts, exist_ok=True)
    home = tempfile.mkdtemp(prefix="orvella-kanban-e2e-")
    data_folder = os.path.join(home, "Documents", "Mivora")
    os.makedirs(data_folder)
    board_file = os.path.join(data_folder, "kanban.json")
    with open(board_file, "w", encoding="utf-8") as file:
        json.dump(board(), file, ensure_ascii=False, separators=(",", ":"))
    settings = os.path.join(home, ".config", "Orvella")
    os.makedirs(settings)
    with open(os.path.join(settings, "Orvella.conf"), "w", encoding="utf-8") as file:
        file.write('[General]\nwindow_state="{\\"window_bounds\\":{\\"x\\":0.0,\\"y\\":0.0,'
                   '\\"width\\":%d.0,\\"height\\":%d.0},\\"window_maximized\\":false}"\n'
                   % (WIDTH, HEIGHT))

    display = Display()
    env = dict(os.environ, DISPLAY=display.name, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_RUNTIME_DIR=home)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    app = None
    try:
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
        window = wait_for(lambda: xdotool(env, "search", "--onlyvisible", "--name", "^Orvella$"),
                          "the main window").split()[0]
        wait_for(lambda: "Geometry: %dx%d" % (WIDTH, HEIGHT) in
                 xdotool(env, "getwindowgeometry", window), "the remembered window size")
        time.sleep(1.0)

        # The home title bar's buttons stand at its right end, 40 wide; the board is third.
        mouse(env, "mousemove", str(WIDTH - 104), str(TITLE_BAR // 2), "click", "1")
        time.sleep(1.5)
        screenshot(env, os.path.join(artifacts, "kanban_board.png"))

        # The first card of 待办 dragged between the two cards of 进行中.
        card = (column_x(0) + 150, TITLE_BAR + 12 + 48 + 4 + 4 + 30)
        between = (column_x(1) + 150, card[1] + 60)
        drag(env, card, between)
        screenshot(env, os.path.join(artifacts, "kanban_card_drag.png"))
        mouse(env, "mouseup", "1")
        wait_for(stored_board(board_file, lambda d: shown(d, "doing") == ["d1", "t1", "d2"]),
                 "the card in 进行中 between its two cards")

        # 待办 dragged by its handle to after 已完成.
        handle = (column_x(0) + 20, TITLE_BAR + 12 + 24)
        drag(env, handle, (column_x(2) + 250, handle[1]))
        screenshot(env, os.path.join(artifacts, "kanban_column_drag.png"))
        mouse(env, "mouseup", "1")

        def order_after_drop(data):
            columns = sorted(data["columns"], key=lambda c: c["order"])
            return [c["id"] for c in columns] == ["doing", "done", "todo", "later"]
        wait_for(stored_board(board_file, order_after_drop), "待办 after 已完成")
        time.sleep(0.5)

        # The editor of 进行中 (now the first column), switched to custom mode.
        menu_button = (column_x(0) + 280, TITLE_BAR + 12 + 24)
        mouse(env, "mousemove", str(menu_button[0]), str(menu_button[1]), "click", "1")
        time.sleep(0.6)
        mouse(env, "mousemove", str(menu_button[0] - 20), str(menu_button[1] + 40), "click", "1")
        time.sleep(0.8)
        mode_button = (WIDTH // 2 + 190, HEIGHT // 2 - 40)
        mouse(env, "mousemove", str(mode_button[0]), str(mode_button[1]), "click", "1")
        time.sleep(0.6)
        screenshot(env, os.path.join(artifacts, "kanban_column_editor.png"))
        print("kanban board e2e passed; screenshots in", artifacts)
    finally:
        if app and app.poll() is None:
            app.kill()
            output = app.communicate()[0]
            if output:
                print(output)
        display.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
