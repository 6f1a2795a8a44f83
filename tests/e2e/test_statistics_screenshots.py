#!/usr/bin/env python3
"""The statistics page drawn on a real X display at the window's 400 x 600: runs the
screenshot scene with the Qt Quick test runner under its own Xvfb and checks that it wrote
statistics_week.png, statistics_month.png, statistics_tags.png and
statistics_range_picker.png, each 400 x 600, into the working folder."""

import os
import sys

from screenshot_scene import run_scene

PICTURES = ["statistics_week.png", "statistics_month.png", "statistics_tags.png",
            "statistics_range_picker.png"]


def main():
    written = run_scene(sys.argv[1], "statistics_screenshots.qml", PICTURES, (400, 600),
                        os.getcwd())
    print("written: " + ", ".join(written))


if __name__ == "__main__":
    main()
