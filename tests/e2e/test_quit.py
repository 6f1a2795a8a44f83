#!/usr/bin/env python3
"""Every way to end the program without a system tray finishes its writes first and exits 0:
Ctrl+Q on the window (with a move of the window just before it), and the signals of a logout,
a `kill` and a closed terminal."""

import signal
import sys

from desktop_session import Session


def quit_with_ctrl_q(session):
    app = session.start()
    window = session.wait_for_main_window()
    session.add_todo(window, "before ctrl q")
    # The move's save still waits for the window to settle when Ctrl+Q arrives.
    session.xdotool("windowmove", str(window), "150", "70", "mousemove", "--window", str(window),
                    "100", "100", "key", "ctrl+q")
    assert app.wait(timeout=15) == 0, app.returncode
    assert "before ctrl q" in open(session.data_file("todos.json"), encoding="utf-8").read()
    preferences = session.preferences()
    assert '\\"x\\":150.0,\\"y\\":70.0' in preferences, preferences


def quit_with_signal(session, number):
    app = session.start()
    window = session.wait_for_main_window()
    title = "before signal %d" % number
    session.add_todo(window, title)
    app.send_signal(number)
    assert app.wait(timeout=15) == 0, (number, app.returncode)
    assert title in open(session.data_file("todos.json"), encoding="utf-8").read(), number


def main():
    session = Session(sys.argv[1])
    try:
        quit_with_ctrl_q(session)
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            quit_with_signal(session, number)
        print("quit e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
