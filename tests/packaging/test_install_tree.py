#!/usr/bin/env python3
"""A tree made by `cmake --install` works from where it lies: its launcher entry starts an
installed program and names an icon of the tree's icon theme, its AppStream data names that
entry, and the installed program starts with an empty home, creates the data folder, finds
its icon inside the tree and registers the installed path to start at logon."""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

ICON_WARNING = "cannot read the program icon"


def wait_for(condition, what, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


def check_desktop_integration(prefix):
    share = os.path.join(prefix, "share")
    entry = desktop_entry(os.path.join(share, "applications", "orvella.desktop"))
    program = os.path.join(prefix, "bin", entry["Exec"].split()[0])
    assert os.access(program, os.X_OK), "Exec names no installed program: " + entry["Exec"]

    hicolor = os.path.join(share, "icons", "hicolor")
    icon = entry["Icon"]
    assert os.path.isfile(os.path.join(hicolor, "scalable", "apps", icon + ".svg"))
    sizes = []
    for folder in sorted(os.listdir(hicolor)):
        png = os.path.join(hicolor, folder, "apps", icon + ".png")
        if os.path.isfile(png):
            width, height = png_size(png)
            assert folder == "%dx%d" % (width, height), "%s is %dx%d" % (png, width, height)
            sizes.append(width)
    assert min(sizes) == 16 and max(sizes) == 256, sizes

    metainfo_folder = os.path.join(share, "metainfo")
    (metainfo,) = os.listdir(metainfo_folder)
    component = ElementTree.parse(os.path.join(metainfo_folder, metainfo)).getroot()
    assert metainfo == component.findtext("id") + ".metainfo.xml", metainfo
    launchable = component.findtext("launchable[@type='desktop-id']")
    assert os.path.isfile(os.path.join(share, "applications", launchable)), launchable


def run_program(program, home, done, timeout=20.0):
    """Runs the installed program until done(log) holds; returns its log."""
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("XDG_", "QT_", "DBUS_"))}
    env.update(HOME=home, QT_QPA_PLATFORM="offscreen")
    log_path = os.path.join(home, "program.log")
    with open(log_path, "w") as log_file:
        app = subprocess.Popen([program], env=env, stdout=log_file, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL)
    try:
        def finished():
            assert app.poll() is None, "the program ended:\n" + read(log_path)
            return done(read(log_path))
        wait_for(finished, "the installed program", timeout)
    finally:
        app.terminate()
        app.wait()
    return read(log_path)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def main():
    cmake, build = sys.argv[1:3]
    root = tempfile.mkdtemp(prefix="orvella-install-")
    try:
        prefix = os.path.join(root, "prefix")
        subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        check_desktop_integration(prefix)

        program = os.path.join(prefix, "bin", "orvella")
        home = os.path.join(root, "home")
        settings = os.path.join(home, ".config", "Orvella")
        os.makedirs(settings)
        with open(os.path.join(settings, "Orvella.conf"), "w") as conf:
            conf.write("[General]\nlaunch_at_startup=true\n")
        data_folder = os.path.join(home, "Documents", "Mivora")
        autostart = os.path.join(home, ".config", "autostart", "orvella.desktop")
        # The icon is read before the event loop runs, which registers the start at logon.
        log = run_program(program, home,
                          lambda log: os.path.isdir(data_folder) and os.path.isfile(autostart))
        assert ICON_WARNING not in log, log

        entry = desktop_entry(autostart)
        assert entry["Exec"] == '"%s"' % program, entry["Exec"]
        validation = subprocess.run(["desktop-file-validate", autostart], capture_output=True,
                                    text=True)
        assert validation.returncode == 0 and not validation.stdout, validation.stdout

        # The same tree without its assets says so: the check above can see a missing icon.
        shutil.rmtree(os.path.join(prefix, "share", "orvella", "assets"))
        run_program(program, home, lambda log: ICON_WARNING in log)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
