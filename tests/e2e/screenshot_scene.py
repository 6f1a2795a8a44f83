"""Runs a screenshot scene (a Qt Quick test file that saves PNGs into its working folder)
with the Qt Quick test runner under its own Xvfb, and checks the pictures it wrote."""

import os
import struct
import subprocess


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path + " is no PNG"
    return struct.unpack(">II", header[16:24])


def run_scene(program, scene_name, pictures, size, folder):
    """Runs tests/qml/<scene_name> at `size` (width, height) in `folder` and returns the paths of
    `pictures`, each checked to be a PNG of that size."""
    # The test runner is built beside the tests, under the folder that holds the program.
    runner = os.path.join(os.path.dirname(program), "tests", "qml_tests")
    scene = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qml", scene_name)
    os.makedirs(folder, exist_ok=True)
    paths = [os.path.join(folder, picture) for picture in pictures]
    for path in paths:
        if os.path.exists(path):
            os.remove(path)

    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % size,
         "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as pipe:
            display = ":" + pipe.readline().strip()
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        run = subprocess.run([runner, "-input", os.path.abspath(scene)], env=env, timeout=90,
                             cwd=folder)
        assert run.returncode == 0, "the screenshot scene failed"
    finally:
        server.terminate()
        server.wait()

    for path in paths:
        assert os.path.exists(path), path + " was not written"
        assert png_size(path) == size, path + " is not %d x %d" % size
    return paths
