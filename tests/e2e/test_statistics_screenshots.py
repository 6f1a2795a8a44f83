#!/usr/bin/env python3
"""The statistics page drawn on a real X display at the window's 400 x 600: runs the
screenshot scene with the Qt Quick test runner under its own Xvfb and checks that it wrote
statistics_week.png, statistics_month.png, statistics_tags.png and
statistics_range_picker.png, each 400 x 600, into the working folder."""

import os
import struct
import subprocess
import sys

PICTURES = ["statistics_week.png", "statistics_month.png", "statistics_tags.png",
            "statistics_range_picker.png"]


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path + " is no PNG"
    return struct.unpack(">II", header[16:24])


def main():
    program = sys.argv[1]
    # The test runner is built beside the tests, under the folder that holds the program.
    runner = os.path.join(os.path.dirname(program), "tests", "qml_tests")
    scene = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qml",
                         "statistics_screenshots.qml")
    for picture in PICTURES:
        if os.path.exists(picture):
            os.remove(picture)

    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "400x600x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as pipe:
            display = ":" + pipe.readline().strip()
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        run = subprocess.run([runner, "-input", scene], env=env, timeout=90)
        assert run.returncode == 0, "the screenshot scene failed"
    finally:
        server.terminate()
        server.wait()

    for picture in PICTURES:
        assert os.path.exists(picture), picture + " was not written"
        assert png_size(picture) == (400, 600), picture + " is not 400 x 600"
    print("written: " + ", ".join(os.path.abspath(p) for p in PICTURES))


if __name__ == "__main__":
    main()
