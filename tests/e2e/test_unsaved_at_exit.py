#!/usr/bin/env python3
"""A save that cannot be made is shown, not hidden: with a file standing where the data folder
should be, the window tells why the change is not saved; at the exit the unsaved to-dos are kept
in the per-user data location, and the next start tells where (once). Leaves
file_notice_failing.png and file_notice_kept_at_exit.png in the artifacts folder."""

import glob
import os
import subprocess
import sys

from desktop_session import Session, wait_for


def shows_file_notice(session, window):
    """The notice bar's colour at the window's top left corner."""
    path = os.path.join(session.home, "look.png")
    session.capture(window, path)
    colour = subprocess.run(["convert", path, "-format", "%[hex:p{4,4}]", "info:"],
                            capture_output=True, text=True).stdout.strip()
    return colour.upper().startswith("FEF3C7")


def main():
    session = Session(sys.argv[1])
    try:
        folder = os.path.dirname(session.data_file("todos.json"))
        rescued = os.path.join(session.home, ".local", "share", "Orvella", "Orvella",
                               "unsaved-changes")
        app = session.start()
        window = session.wait_for_main_window()
        session.add_todo(window, "saved first")
        wait_for(lambda: os.path.exists(session.data_file("todos.json")), "the first save")

        os.rename(folder, folder + ".away")
        with open(folder, "w", encoding="utf-8"):
            pass
        # The program notices by itself that its files can no longer be written.
        wait_for(lambda: shows_file_notice(session, window), "the notice of the failing save")
        session.add_todo(window, "never saved here")
        session.capture_still(window, os.path.join(session.artifacts_folder(),
                                                   "file_notice_failing.png"))
        session.xdotool("mousemove", "--window", str(window), "100", "100", "key", "ctrl+q")
        assert app.wait(timeout=15) == 0, app.returncode
        kept = glob.glob(os.path.join(rescued, "*.untold", "todos.json"))
        assert len(kept) == 1, kept
        text = open(kept[0], encoding="utf-8").read()
        assert "saved first" in text and "never saved here" in text, text

        os.remove(folder)
        os.rename(folder + ".away", folder)
        app = session.start()
        window = session.wait_for_main_window()
        told = os.path.join(os.path.dirname(os.path.dirname(kept[0])),
                            os.path.basename(os.path.dirname(kept[0]))[:-len(".untold")],
                            "todos.json")
        wait_for(lambda: os.path.exists(told), "the kept file told of at its final place")
        wait_for(lambda: shows_file_notice(session, window), "the notice of the kept file")
        session.capture_still(window, os.path.join(session.artifacts_folder(),
                                                   "file_notice_kept_at_exit.png"))
        session.xdotool("mousemove", "--window", str(window), "100", "100", "key", "ctrl+q")
        assert app.wait(timeout=15) == 0, app.returncode
        print("unsaved at exit e2e passed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
