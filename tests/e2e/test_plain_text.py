#!/usr/bin/env python3
"""Titles, notes, tags, Kanban task titles, descriptions, labels and column names that look
like markup are shown as the text they are, on every page: an image whose address points at a
listener on 127.0.0.1 is never fetched, whichever page shows it (home, search, calendar month
and week, statistics charts and tags, board). Leaves plain_text_*.png in the artifacts folder
for people to look at."""

import datetime
import http.server
import os
import sys
import threading
import time

from desktop_session import Session, wait_for

CALENDAR_BUTTON = (336, 28)
VIEW_SWITCH = (328, 28)
STATISTICS_BUTTON = (256, 28)
KANBAN_BUTTON = (296, 28)
TAGS_TAB = (300, 80)
THIRD_TAG_CARD = (200, 357)
FIRST_TASK = (160, 230)


class Listener(http.server.BaseHTTPRequestHandler):
    requests = []

    def do_GET(self):
        Listener.requests.append(self.path)
        self.send_response(404)
        self.end_headers()

    def log_message(self, *args):
        pass


def markup(port):
    """Texts a page would read as markup: an image from the listener, a local file's image,
    bold and a big red font."""
    image = "<img src='http://127.0.0.1:%d/%%s'>" % port
    return {
        "image": lambda what: image % what + "图",
        "file": "<img src='file:///usr/share/pixmaps/debian-logo.png'>文件",
        "bold": "<b>粗体</b>",
        "font": "<font color='red' size='7'>大字</font>",
    }


def todos(texts, today):
    stamp = today.isoformat() + "T09:00:00.000"
    records = []
    for number, (title, notes, tag) in enumerate([
            (texts["image"]("title"), texts["image"]("notes"), texts["image"]("tag")),
            (texts["bold"], texts["font"], texts["bold"]),
            (texts["file"], texts["bold"], texts["font"])]):
        records.append({
            "id": "00000000-0000-4000-8000-%012d" % number, "title": title, "notes": notes,
            "colorValue": 0xFF2196F3, "taskDate": today.isoformat() + "T00:00:00.000",
            "deadlineType": 0, "reminderTime": {"hour": 8, "minute": 30}, "repeatRule": 0,
            "isCompleted": True, "tags": [tag], "completedAt": stamp, "createdAt": stamp})
    return records


def board(texts):
    stamp = "2025-03-01T08:00:00.000"
    return {
        "id": "board", "name": "我的看板",
        "columns": [{"id": "c1", "name": texts["image"]("column"), "order": 0},
                    {"id": "c2", "name": texts["bold"], "order": 1}],
        "tasks": [{"id": "t1", "columnId": "c1", "title": texts["image"]("task"),
                   "description": texts["image"]("description"), "labelIds": ["l1", "l2"],
                   "order": 0, "createdAt": stamp, "updatedAt": stamp},
                  {"id": "t2", "columnId": "c1", "title": texts["font"],
                   "description": texts["file"], "order": 1, "createdAt": stamp,
                   "updatedAt": stamp}],
        "labels": [{"id": "l1", "name": texts["image"]("label"), "colorValue": 0xFF3B82F6},
                   {"id": "l2", "name": texts["bold"], "colorValue": 0xFFEF4444}],
        "createdAt": stamp}


def main():
    server = http.server.HTTPServer(("127.0.0.1", 0), Listener)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    texts = markup(server.server_address[1])
    session = Session(sys.argv[1])
    try:
        session.write_data_file("todos.json", todos(texts, datetime.date.today()))
        session.write_data_file("kanban.json", board(texts))
        session.start()
        window = session.wait_for_main_window()
        artifacts = session.artifacts_folder()

        def show(name, *clicks):
            for x, y in clicks:
                session.xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")
                time.sleep(1.0)
            session.xdotool("mousemove", "--window", str(window), "200", "595")
            session.capture_still(window, os.path.join(artifacts, "plain_text_%s.png" % name))
            assert not Listener.requests, "%s fetched %s" % (name, Listener.requests)

        show("home")
        session.press_keys(window, "ctrl+f")
        session.xdotool("type", "--delay", "40", "img")
        show("search")
        session.press_keys(window, "Escape")
        show("calendar_month", CALENDAR_BUTTON)
        show("calendar_week", VIEW_SWITCH)
        session.press_keys(window, "Escape")
        session.xdotool("mousemove", "--window", str(window), *map(str, STATISTICS_BUTTON),
                        "click", "1")
        time.sleep(1.0)
        # The completed to-dos lie below the charts.
        session.xdotool("mousemove", "--window", str(window), "200", "400", "click",
                        "--repeat", "15", "--delay", "50", "5")
        show("statistics_charts")
        show("statistics_tags", TAGS_TAB, THIRD_TAG_CARD)
        session.press_keys(window, "Escape")
        show("board", KANBAN_BUTTON)
        show("task_dialog", FIRST_TASK)
        session.press_keys(window, "Escape")
        # The images of pages that have closed would still be on their way; none may come.
        time.sleep(1.0)
        assert not Listener.requests, Listener.requests
        print("plain text e2e passed")
    finally:
        session.close()
        server.shutdown()


if __name__ == "__main__":
    main()
