#!/usr/bin/env python3
"""Every page drawn on a real X display at the window's 400 x 600, with the same to-dos at the
same moment: runs the gallery scene under its own Xvfb into the build's artifacts folder.
Given a second folder, compares each picture with the one of the same name there and fails on
any pixel that differs, which is how a change meant to leave the pages alone is checked."""

import os
import subprocess
import sys

from screenshot_scene import run_scene

PICTURES = ["home.png", "form_new.png", "form_edit.png", "focus.png", "settings.png",
            "calendar_week.png", "calendar_month.png", "search.png", "board.png"]


def differing_pixels(first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split()[0])


def main():
    program = sys.argv[1]
    folder = os.path.join(os.path.dirname(program), "artifacts", "gallery")
    written = run_scene(program, "page_gallery.qml", PICTURES, (400, 600), folder)
    print("written: " + ", ".join(written))
    if len(sys.argv) > 2:
        differing = {path: differing_pixels(path, os.path.join(sys.argv[2], os.path.basename(path)))
                     for path in written}
        for path, count in differing.items():
            print("%s: %d pixels differ" % (os.path.basename(path), count))
        assert not any(differing.values()), "a page looks different"


if __name__ == "__main__":
    main()
