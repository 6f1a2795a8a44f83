#!/usr/bin/env python3
"""The board's task pieces drawn on a real X display at 1280 x 800: runs the screenshot scene
with the Qt Quick test runner under its own Xvfb and checks that it wrote the hovered card, the
task dialog, the label manager with its editor and the archive panel, each 1280 x 800, into
the build's artifacts folder."""

import os
import sys

from screenshot_scene import run_scene

PICTURES = ["kanban_card_hover.png", "kanban_task_dialog.png", "kanban_label_manager.png",
            "kanban_archive_panel.png"]


def main():
    program = sys.argv[1]
    artifacts = os.path.join(os.path.dirname(program), "artifacts")
    written = run_scene(program, "kanban_tasks_screenshots.qml", PICTURES, (1280, 800),
                        artifacts)
    print("written: " + ", ".join(written))


if __name__ == "__main__":
    main()
