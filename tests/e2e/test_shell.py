#!/usr/bin/env python3
"""The real program under Xvfb with a system tray: window title and size, the saved window
state after a move, close to tray, showing again from the tray icon, and "退出" from the
tray menu ending the program."""

import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time


def wait_for(condition, what, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


class Display:
    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.name = ":" + pipe.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.strip()


def send_close_request(display_name, window_id):
    """What a window manager does when the user presses the close button."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(display_name.encode())
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = window_id
    event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def is_viewable(env, window_id):
    info = subprocess.run(["xwininfo", "-id", str(window_id)], env=env, capture_output=True, text=True)
    return "IsViewable" in info.stdout


def main():
    program = os.path.abspath(sys.argv[1])
    home = tempfile.mkdtemp(prefix="orvella-e2e-")
    display = Display()
    env = dict(os.environ, DISPLAY=display.name, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_RUNTIME_DIR=home)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                             "--width", "64", "--height", "32", "--SetDockType", "false"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        time.sleep(1.0)  # trayer claims the tray selection
        app = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True)
        window = int(wait_for(lambda: xdotool(env, "search", "--onlyvisible", "--name", "^Orvella$"),
                              "the main window").split()[0])
        geometry = xdotool(env, "getwindowgeometry", str(window))
        assert "Geometry: 400x600" in geometry, geometry

        xdotool(env, "windowmove", str(window), "120", "80")
        settings = os.path.join(home, ".config", "Orvella", "Orvella.conf")

        def saved_state():
            if not os.path.exists(settings):
                return None
            text = open(settings, encoding="utf-8").read()
            return text if '\\"x\\":120.0,\\"y\\":80.0' in text else None
        text = wait_for(saved_state, "the saved window state")
        assert '\\"width\\":400.0,\\"height\\":600.0},\\"window_maximized\\":false' in text, text

        send_close_request(display.name, window)
        wait_for(lambda: not is_viewable(env, window), "the window to hide")
        time.sleep(0.5)
        assert app.poll() is None, "closing the window must not end the program"

        # The tray icon is the only window trayer embeds; a left click shows the window again.
        icon = wait_for(lambda: xdotool(env, "search", "--class", "trayer") and
                        xdotool(env, "search", "--onlyvisible", "--classname", "orvella")
                        .split(), "the tray icon")
        icons = [w for w in icon if int(w) != window]
        assert icons, "no tray icon window"
        xdotool(env, "mousemove", "--window", icons[0], "8", "8", "click", "1")
        wait_for(lambda: is_viewable(env, window), "the window to come back")

        xdotool(env, "mousemove", "--window", icons[0], "8", "8", "click", "3")
        menu = wait_for(lambda: [w for w in xdotool(env, "search", "--onlyvisible", "--classname",
                                                     "orvella").split()
                                 if int(w) not in (window, int(icons[0]))], "the tray menu")
        # The menu holds "显示窗口", a separator and "退出"; the last item is at the bottom.
        menu_geometry = xdotool(env, "getwindowgeometry", menu[0])
        height = int(re.search(r"Geometry: \d+x(\d+)", menu_geometry).group(1))
        xdotool(env, "mousemove", "--window", menu[0], "20", str(height - 12), "click", "1")
        app.wait(timeout=15)
        assert app.returncode == 0, app.returncode
        print("shell e2e passed")
    finally:
        if app and app.poll() is None:
            app.kill()
            print(app.communicate()[0])
        tray.terminate()
        display.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
