#!/usr/bin/env python3
"""The real program under Xvfb with a system tray: window title and size, the saved window
state after a move, close to tray, showing again from the tray icon, and "退出" from the
tray menu ending the program."""

import re
import sys
import time

from desktop_session import Session, wait_for


def main():
    session = Session(sys.argv[1], with_tray=True)
    try:
        app = session.start()
        window = wait_for(session.main_windows, "the main window")[0]
        geometry = session.xdotool("getwindowgeometry", str(window))
        assert "Geometry: 400x600" in geometry, geometry

        session.xdotool("windowmove", str(window), "120", "80")

        def saved_state():
            text = session.preferences()
            return text if '\\"x\\":120.0,\\"y\\":80.0' in text else None
        text = wait_for(saved_state, "the saved window state")
        assert '\\"width\\":400.0,\\"height\\":600.0},\\"window_maximized\\":false' in text, text

        session.send_close_request(window)
        wait_for(lambda: not session.is_viewable(window), "the window to hide")
        time.sleep(0.5)
        assert app.poll() is None, "closing the window must not end the program"

        # The tray icon is the only window trayer embeds; a left click shows the window again.
        icon = wait_for(lambda: session.xdotool("search", "--class", "trayer") and
                        session.xdotool("search", "--onlyvisible", "--classname", "orvella")
                        .split(), "the tray icon")
        icons = [w for w in icon if int(w) != window]
        assert icons, "no tray icon window"
        session.xdotool("mousemove", "--window", icons[0], "8", "8", "click", "1")
        wait_for(lambda: session.is_viewable(window), "the window to come back")

        session.xdotool("mousemove", "--window", icons[0], "8", "8", "click", "3")
        menu = wait_for(lambda: [w for w in session.xdotool("search", "--onlyvisible", "--classname",
                                                            "orvella").split()
                                 if int(w) not in (window, int(icons[0]))], "the tray menu")
        # The menu holds "显示窗口", a separator and "退出"; the last item is at the bottom.
        menu_geometry = session.xdotool("getwindowgeometry", menu[0])
        height = int(re.search(r"Geometry: \d+x(\d+)", menu_geometry).group(1))
        session.xdotool("mousemove", "--window", menu[0], "20", str(height - 12), "click", "1")
        app.wait(timeout=15)
        assert app.returncode == 0, app.returncode
        print("shell e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
