#!/usr/bin/env python3
"""The board's task pieces drawn on a real X display at 1280 x 800: runs the screenshot scene
with the Qt Quick test runner under its own Xvfb and checks that it wrote the hovered card, the
task dialog, the label manager with its editor and the archive panel, each 1280 x 800, into
the build's artifacts folder."""

import os
import struct
import subprocess
import sys

PICTURES = ["kanban_card_hover.png", "kanban_task_dialog.png", "kanban_label_manager.png",
            "kanban_archive_panel.png"]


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
                         "kanban_tasks_screenshots.qml")
    artifacts = os.path.join(os.path.dirname(program), "artifacts")
    os.makedirs(artifacts, exist_ok=True)
    pictures = [os.path.join(artifacts, picture) for picture in PICTURES]
    for picture in pictures:
        if os.path.exists(picture):
            os.remove(picture)

    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as pipe:
            display = ":" + pipe.readline().strip()
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        run = subprocess.run([runner, "-input", os.path.abspath(scene)], env=env, timeout=90,
                             cwd=artifacts)
        assert run.returncode == 0, "the screenshot scene failed"
    finally:
        server.terminate()
        server.wait()

    for picture in pictures:
        assert os.path.exists(picture), picture + " was not written"
        assert png_size(picture) == (1280, 800), picture + " is not 1280 x 800"
    print("written: " + ", ".join(pictures))


if __name__ == "__main__":
    main()
