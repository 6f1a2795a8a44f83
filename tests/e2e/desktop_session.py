"""What the end-to-end tests share: an Xvfb of their own, a temporary home folder, the
program started in it, and xdotool to act as the user."""

import ctypes
import json
import os
import shutil
import subprocess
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



def read_json(path):
    """The JSON in `path`, or None while it is missing or only partly written."""
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return None

class Session:
    """An Xvfb with a fresh home folder; the program's data and preferences live there."""

    def __init__(self, program, with_tray=False):
        self.program = os.path.abspath(program)
        self.home = tempfile.mkdtemp(prefix="orvella-e2e-")
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.display = ":" + pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        XDG_CONFIG_HOME=self.home + "/.config", XDG_RUNTIME_DIR=self.home)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.started = []
        self.tray = None
        if with_tray:
            self.tray = subprocess.Popen(
                ["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "64",
                 "--height", "32", "--SetDockType", "false"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)  # trayer claims the tray selection

    def data_file(self, name):
        return os.path.join(self.home, "Documents", "Mivora", name)

    def write_data_file(self, name, data):
        """Puts `data` as JSON into the data folder before the program starts."""
        path = self.data_file(name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            json.dump(data, file, ensure_ascii=False, separators=(",", ":"))
        return path

    def remember_window(self, width, height):
        """Makes the program open its window at the top left corner with this size."""
        folder = os.path.join(self.home, ".config", "Orvella")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Orvella.conf"), "w", encoding="utf-8") as file:
            file.write('[General]\nwindow_state="{\\"window_bounds\\":{\\"x\\":0.0,\\"y\\":0.0,'
                       '\\"width\\":%d.0,\\"height\\":%d.0},\\"window_maximized\\":false}"\n'
                       % (width, height))

    def preferences(self):
        path = os.path.join(self.home, ".config", "Orvella", "Orvella.conf")
        return open(path, encoding="utf-8").read() if os.path.exists(path) else ""

    def start(self):
        app = subprocess.Popen([self.program], env=self.env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
        self.started.append(app)
        return app

    def artifacts_folder(self):
        """The build's folder for the pictures a person looks at, made if missing."""
        folder = os.path.join(os.path.dirname(self.program), "artifacts")
        os.makedirs(folder, exist_ok=True)
        return folder

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True).stdout.strip()

    def click_and_rest(self, x, y, rest):
        """Clicks at (x, y) on the screen, then rests the pointer at `rest`, off the buttons so
        that no tooltip covers what comes next, and gives the program a moment to act."""
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        self.xdotool("mousemove", str(rest[0]), str(rest[1]))
        time.sleep(0.8)

    def press_keys(self, window, *keys):
        """Sends the keys to the window and gives the program a moment to act on them."""
        self.xdotool("key", "--window", str(window), *keys)
        time.sleep(0.8)

    def main_windows(self):
        return [int(w) for w in self.xdotool("search", "--onlyvisible", "--name", "^Orvella$").split()]

    def wait_for_main_window(self):
        window = wait_for(self.main_windows, "the main window")[0]
        # The first frame follows the mapping of the window.
        time.sleep(1.0)
        return window

    def capture(self, window, path):
        subprocess.run(["import", "-window", str(window), path], env=self.env, check=True)

    def differing_pixels(self, first, second):
        result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                                env=self.env, capture_output=True, text=True)
        return float(result.stderr.split()[0])

    def capture_still(self, window, path):
        """Captures the window once two looks a moment apart agree, so that a picture meant as
        a reference holds no animation half done."""
        earlier = path + ".earlier.png"
        self.capture(window, earlier)

        def still():
            time.sleep(0.3)
            self.capture(window, path)
            if self.differing_pixels(earlier, path) == 0:
                return True
            shutil.copyfile(path, earlier)
            return False
        wait_for(still, "a still window")
        os.remove(earlier)

    def wait_for_picture(self, window, reference, path, what, timeout=10.0):
        """Captures the window into `path` until it matches `reference` pixel for pixel: a
        page's transition, or a repaint on a busy machine, may outlast one look."""
        wait_for(lambda: self.capture(window, path) or self.differing_pixels(reference, path) == 0,
                 what, timeout)

    def is_viewable(self, window):
        info = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True,
                              text=True)
        return "IsViewable" in info.stdout

    def add_todo(self, window, title):
        """Adds a to-do the way a user does: the bottom button, a title, Enter."""
        self.xdotool("mousemove", "--window", str(window), "200", "562", "click", "1")
        time.sleep(0.8)
        self.xdotool("type", "--delay", "20", title)
        self.xdotool("key", "Return")

    def send_close_request(self, window_id):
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
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

        display = x11.XOpenDisplay(self.display.encode())
        event = Event()
        event.message.type = 33  # ClientMessage
        event.message.window = window_id
        event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)

    def close(self):
        # What the program printed, also when it stopped by itself: a window that never came
        # is explained there.
        for app in self.started:
            if app.poll() is None:
                app.kill()
            else:
                print("the program stopped with code", app.returncode)
            print(app.communicate()[0])
        if self.tray:
            self.tray.terminate()
            self.tray.wait()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.home, ignore_errors=True)
