#!/usr/bin/env python3
"""A saved window state that no screen can hold opens a window on the screen: a size far
larger than the screen (which exhausted the graphics driver, or aborted in the X client
library) is cut to the screen's size, and a position far off any side is moved onto it."""

import json
import os
import re
import sys

from desktop_session import Session, wait_for

SCREEN = (1280, 800)
STATES = {
    "larger than any screen": (0, 0, 32767, 32767),
    "ten million": (1e7, 1e7, 1e7, 1e7),
    "far off to the top left": (-5000, -4000, 420, 640),
    "far off to the bottom right": (90000, 90000, 420, 640),
}


def remember_state(session, bounds):
    x, y, width, height = bounds
    state = json.dumps({"window_bounds": {"x": x, "y": y, "width": width, "height": height},
                        "window_maximized": False}, separators=(",", ":"))
    folder = os.path.join(session.home, ".config", "Orvella")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Orvella.conf"), "w", encoding="utf-8") as file:
        file.write("[General]\nwindow_state=\"%s\"\n" % state.replace('"', '\\"'))


def geometry(session, window):
    """The window's place and size, or None once it is gone."""
    text = session.xdotool("getwindowgeometry", str(window))
    place = re.search(r"Position: (-?\d+),(-?\d+)", text)
    size = re.search(r"Geometry: (\d+)x(\d+)", text)
    if not place or not size:
        return None
    return tuple(map(int, place.groups() + size.groups()))


def main():
    session = Session(sys.argv[1])
    try:
        for name, bounds in STATES.items():
            remember_state(session, bounds)
            app = session.start()
            window = session.wait_for_main_window()
            assert app.poll() is None, "%s: the program must run" % name

            def on_screen():
                assert app.poll() is None, "%s: the program ended with %d" % (name, app.returncode)
                x, y, width, height = geometry(session, window)
                return (0 <= x and 0 <= y and x + width <= SCREEN[0] and y + height <= SCREEN[1]
                        and width >= 400 and height >= 600)
            wait_for(on_screen, "%s: the window on the screen" % name)
            session.xdotool("mousemove", "--window", str(window), "100", "100", "key", "ctrl+q")
            assert app.wait(timeout=15) == 0, "%s: %s" % (name, app.returncode)
        print("window bounds e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
