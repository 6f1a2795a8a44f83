#!/usr/bin/env python3
"""One program at a time: a second start shows the running program's window and exits 0
without touching a file. Lock files never keep the program from starting: not one left in the
data folder (empty, garbled, written on another machine and synced here), not one in the
runtime folder that no program holds, not one whose program was killed, and not one whose
program is alive but no longer answers (stopped with SIGSTOP): the next start takes over."""

import hashlib
import os
import signal
import sys
import time

from desktop_session import Session, wait_for


def file_times(session):
    folder = os.path.dirname(session.data_file("todos.json"))
    paths = [os.path.join(folder, name) for name in os.listdir(folder)]
    paths.append(os.path.join(session.home, ".config", "Orvella", "Orvella.conf"))
    return {path: os.stat(path).st_mtime_ns for path in paths if os.path.exists(path)}


def runtime_lock_path(session):
    """Where the program keeps its lock: the runtime folder, under the data folder's hash."""
    folder = os.path.dirname(session.data_file("todos.json"))
    digest = hashlib.sha256(os.path.abspath(folder).encode()).hexdigest()[:24]
    return os.path.join(session.env["XDG_RUNTIME_DIR"], "orvella-%s.lock" % digest)


def write_stray_locks(session):
    folder = os.path.dirname(session.data_file("todos.json"))
    os.makedirs(folder, exist_ok=True)
    # A lock a sync tool brought from another machine, where its program still runs.
    with open(os.path.join(folder, ".orvella.lock"), "w") as lock:
        lock.write("%d\norvella\nanother-machine\n" % os.getpid())
    # A garbled lock in the runtime folder, held by nobody.
    with open(runtime_lock_path(session), "wb") as lock:
        lock.write(b"\x00garbage\xff")


def new_main_window(session, old):
    return wait_for(lambda: [w for w in session.main_windows() if w != old], "a new main window",
                    timeout=40)[0]


def main():
    session = Session(sys.argv[1], with_tray=True)
    try:
        write_stray_locks(session)
        first = session.start()
        window = session.wait_for_main_window()
        assert first.poll() is None, "stray locks must not keep the program from starting"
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

        # A first program that holds its lock but no longer answers does not lock the user out.
        first.send_signal(signal.SIGSTOP)
        third = session.start()
        third_window = new_main_window(session, window)
        assert third.poll() is None, "a start beside a program that does not answer must run"
        first.kill()
        first.wait()

        # The one that took over now answers the next start.
        fourth = session.start()
        assert fourth.wait(timeout=15) == 0, fourth.returncode
        assert third.poll() is None, "the program that took over must go on"
        session.xdotool("mousemove", "--window", str(third_window), "100", "100", "key", "ctrl+q")
        assert third.wait(timeout=15) == 0, third.returncode

        # After a SIGKILL, the lock of the killed program does not block the next start.
        wait_for(lambda: not session.main_windows(), "the window of the one that took over to go")
        fifth = session.start()
        session.wait_for_main_window()
        fifth.kill()
        fifth.wait()
        # A new program may get the window id of the killed one back.
        wait_for(lambda: not session.main_windows(), "the killed program's window to go")
        sixth = session.start()
        sixth_window = session.wait_for_main_window()
        assert sixth.poll() is None, "a start after a killed program must run"
        assert "kept by the first" in open(session.data_file("todos.json"), encoding="utf-8").read()
        session.xdotool("mousemove", "--window", str(sixth_window), "100", "100", "key", "ctrl+q")
        assert sixth.wait(timeout=15) == 0, sixth.returncode
        print("single instance e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
