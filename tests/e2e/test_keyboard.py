#!/usr/bin/env python3
"""The window's keyboard in the real program under Xvfb: Ctrl+N adds a to-do with Enter,
Ctrl+F opens the search page and Esc leaves it for the home screen as it was, and a result
chosen with the arrow key and Enter leads back home as well."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from desktop_session import Session, wait_for


def capture(session, window, path):
    subprocess.run(["import", "-window", str(window), path], env=session.env, check=True)


def differing_pixels(session, first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"], env=session.env,
                            capture_output=True, text=True)
    return float(result.stderr.split()[0])


def key(session, window, *keys):
    session.xdotool("key", "--window", str(window), *keys)
    time.sleep(0.8)


def main():
    session = Session(sys.argv[1])
    pictures = tempfile.mkdtemp(prefix="orvella-keys-")
    try:
        session.start()
        window = session.wait_for_main_window()
        session.xdotool("windowactivate", "--sync", str(window))
        session.xdotool("mousemove", "1000", "700")

        key(session, window, "ctrl+n")
        session.xdotool("type", "--delay", "40", "Write report")
        key(session, window, "Return")
        stored = session.data_file("todos.json")
        wait_for(lambda: os.path.exists(stored) and
                 [t["title"] for t in json.load(open(stored, encoding="utf-8"))] == ["Write report"],
                 "the to-do added from the keyboard")
        home = os.path.join(pictures, "home.png")
        capture(session, window, home)

        key(session, window, "ctrl+f")
        session.xdotool("type", "--delay", "40", "REPORT")
        time.sleep(0.5)
        searching = os.path.join(pictures, "search.png")
        capture(session, window, searching)
        assert differing_pixels(session, home, searching) > 1000, "Ctrl+F opens the search page"

        key(session, window, "Escape")
        back = os.path.join(pictures, "back.png")
        capture(session, window, back)
        assert differing_pixels(session, home, back) == 0, "Esc returns to the home screen"

        key(session, window, "ctrl+f")
        session.xdotool("type", "--delay", "40", "report")
        key(session, window, "Down")
        key(session, window, "Return")
        chosen = os.path.join(pictures, "chosen.png")
        capture(session, window, chosen)
        assert differing_pixels(session, home, chosen) == 0, "a chosen result leads home"
        print("keyboard e2e passed")
    finally:
        session.close()
        shutil.rmtree(pictures, ignore_errors=True)


if __name__ == "__main__":
    main()
