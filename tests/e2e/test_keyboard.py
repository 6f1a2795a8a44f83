#!/usr/bin/env python3
"""The window's keyboard in the real program under Xvfb: Ctrl+N adds a to-do with Enter,
Ctrl+F opens the search page and Esc leaves it for the home screen as it was, and a result
chosen with the arrow key and Enter leads back home as well."""

import json
import os
import shutil
import sys
import tempfile
import time

from desktop_session import Session, wait_for


def main():
    session = Session(sys.argv[1])
    pictures = tempfile.mkdtemp(prefix="orvella-keys-")
    try:
        session.start()
        window = session.wait_for_main_window()
        session.xdotool("windowactivate", "--sync", str(window))
        session.xdotool("mousemove", "1000", "700")

        session.press_keys(window, "ctrl+n")
        session.xdotool("type", "--delay", "40", "Write report")
        session.press_keys(window, "Return")
        stored = session.data_file("todos.json")
        wait_for(lambda: os.path.exists(stored) and
                 [t["title"] for t in json.load(open(stored, encoding="utf-8"))] == ["Write report"],
                 "the to-do added from the keyboard")
        home = os.path.join(pictures, "home.png")
        session.capture_still(window, home)

        session.press_keys(window, "ctrl+f")
        session.xdotool("type", "--delay", "40", "REPORT")
        time.sleep(0.5)
        searching = os.path.join(pictures, "search.png")
        wait_for(lambda: session.capture(window, searching)
                 or session.differing_pixels(home, searching) > 1000, "Ctrl+F opens the search page")

        session.press_keys(window, "Escape")
        back = os.path.join(pictures, "back.png")
        session.wait_for_picture(window, home, back, "Esc returns to the home screen")

        # Each step waits for the page to settle, so a loaded machine cannot let the next key
        # run ahead of the page it is meant for.
        session.press_keys(window, "ctrl+f")
        opened = os.path.join(pictures, "opened.png")
        wait_for(lambda: session.capture(window, opened)
                 or session.differing_pixels(home, opened) > 1000, "Ctrl+F opens the search page")
        session.capture_still(window, opened)
        session.xdotool("type", "--delay", "40", "report")
        found = os.path.join(pictures, "found.png")
        wait_for(lambda: session.capture(window, found)
                 or session.differing_pixels(opened, found) > 100, "the result of the search")
        session.capture_still(window, found)
        session.press_keys(window, "Down")
        session.press_keys(window, "Return")
        chosen = os.path.join(pictures, "chosen.png")
        session.wait_for_picture(window, home, chosen, "a chosen result leads home")
        print("keyboard e2e passed")
    finally:
        session.close()
        shutil.rmtree(pictures, ignore_errors=True)


if __name__ == "__main__":
    main()
