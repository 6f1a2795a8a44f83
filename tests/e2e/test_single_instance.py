#!/usr/bin/env python3
"""One program at a time: a second start shows the running program's window and exits 0
without touching a file; after the first is killed with SIGKILL, its stale lock does not
block the next start."""

import os
import sys
import time

from desktop_session import Session, wait_for


def file_times(session):
    folder = os.path.dirname(session.data_file("todos.json"))
    paths = [os.path.join(folder, name) for name in os.listdir(folder)]
    paths.append(os.path.join(session.home, ".config", "Orvella", "Orvella.conf"))
    return {path: os.stat(path).st_mtime_ns for path in paths if os.path.exists(path)}


def main():
    session = Session(sys.argv[1], with_tray=True)
    try:
        first = session.start()
        window = session.wait_for_main_window()
        session.add_todo(window, "kept by the first")
        wait_for(lambda: os.path.exists(session.data_file("todos.json")), "the first save")
        # Hidden to the tray: the second start must bring it back.
        session.send_close_request(window)
        wait_for(lambda: not session.is_viewable(window), "the window to hide")
        before = file_times(session)
        time.sleep(0.05)

        second = session.start()
        assert second.wait(timeout=15) == 0, second.returncode
        wait_for(lambda: session.is_viewable(window), "the first program's window to show")
        assert first.poll() is None, "the first program must go on"
        assert session.main_windows() == [window], session.main_windows()
        assert file_times(session) == before, "the second start touched a file"

        first.kill()
        first.wait()
        third = session.start()
        new_window = session.wait_for_main_window()
        assert third.poll() is None, "a start after a killed program must run"
        assert "kept by the first" in open(session.data_file("todos.json"), encoding="utf-8").read()
        session.xdotool("mousemove", "--window", str(new_window), "100", "100", "key", "ctrl+q")
        assert third.wait(timeout=15) == 0, third.returncode
        print("single instance e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
