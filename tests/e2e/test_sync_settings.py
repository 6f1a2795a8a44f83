#!/usr/bin/env python3
"""Sync set up through the settings card against a local Radicale, with a secret service of
the test's own session bus keeping the password: a to-do added in Orvella reaches the server
and reads back through Python's caldav library; a day that library ticks off (a RECURRENCE-ID
override) shows ticked in Orvella after "立即同步". The card is captured to
artifacts/sync_settings.png."""

import datetime
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "sync"))
import caldav  # noqa: E402
import caldav_servers  # noqa: E402
from desktop_session import Session, read_json, wait_for  # noqa: E402
from sync_rig import make_todo, tick_occurrence  # noqa: E402

WIDTH, HEIGHT = 400, 780
SETTINGS_BUTTON = (376, 28)
SERVER_FIELD = (220, 412)
USER_FIELD = (220, 468)
PASSWORD_FIELD = (220, 524)
SIGN_IN_BUTTON = (104, 583)
NEW_LIST_BUTTON = (334, 640)
SYNC_SWITCH = (336, 348)
SYNC_NOW_BUTTON = (108, 696)


class SecretService:
    """A session bus of the test's own with an unlocked GNOME keyring on it."""

    def __init__(self, env):
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    env=env, stdout=subprocess.PIPE, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()
        # A keyring without a password, named the default one: nothing prompts for either.
        keyrings = os.path.join(env["HOME"], ".local", "share", "keyrings")
        os.makedirs(keyrings, exist_ok=True)
        with open(os.path.join(keyrings, "default"), "w", encoding="utf-8") as default:
            default.write("login")
        with open(os.path.join(keyrings, "login.keyring"), "w", encoding="utf-8") as keyring:
            keyring.write("[keyring]\ndisplay-name=login\nctime=0\nmtime=0\n"
                          "lock-on-idle=false\nlock-after=false\n")
        self.keyring = subprocess.Popen(
            ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
            env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.keyring.stdin.close()
        wait_for(lambda: "org.freedesktop.secrets" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
            env=env, capture_output=True, text=True).stdout, "the secret service")

    def close(self):
        for process in (self.keyring, self.bus):
            process.terminate()
            process.wait()


def click(session, window, point):
    session.xdotool("mousemove", "--window", str(window), str(point[0]), str(point[1]),
                    "click", "1")
    time.sleep(0.8)


def type_into(session, window, point, text):
    click(session, window, point)
    session.xdotool("type", "--delay", "30", text)
    time.sleep(0.3)


def orvella_list(server):
    """The list "新建列表" made, through Python's caldav library."""
    client = caldav.DAVClient(url=server.url, username=server.user, password=server.password)

    def found():
        for calendar in client.principal().calendars():
            if calendar.name == "Orvella":
                return calendar
        return None
    return wait_for(found, "the list made through the card")


def by_uid(calendar, uid):
    for resource in calendar.todos(include_completed=True):
        if str(resource.icalendar_component["uid"]) == uid:
            return resource
    return None


def main():
    today = datetime.date.today()
    # xdotool types through Xvfb's keyboard map, which has no "Ö".
    caldav_servers.PASSWORD = "pw-oelbaum-42"
    with caldav_servers.radicale() as server:
        session = Session(sys.argv[1])
        secrets = SecretService(session.env)
        window = None
        try:
            daily = make_todo("每天跑步", day=today.isoformat(), repeatRule=1)
            session.write_data_file("todos.json", [daily])
            session.remember_window(WIDTH, HEIGHT)
            session.start()
            window = session.wait_for_main_window()
            session.press_keys(window, "ctrl+n")
            session.xdotool("type", "--delay", "30", "买牛奶")
            session.press_keys(window, "Return")
            wait_for(lambda: len(read_json(session.data_file("todos.json")) or []) == 2,
                     "the added to-do in todos.json")

            click(session, window, SETTINGS_BUTTON)
            type_into(session, window, SERVER_FIELD, server.url)
            type_into(session, window, USER_FIELD, server.user)
            type_into(session, window, PASSWORD_FIELD, server.password)
            click(session, window, SIGN_IN_BUTTON)
            # The list row shows once the sign-in has found the calendar home.
            time.sleep(3.0)
            click(session, window, NEW_LIST_BUTTON)
            calendar = orvella_list(server)
            click(session, window, SYNC_SWITCH)

            # By its id: xdotool may not type every character of the title as given.
            added = next(todo for todo in read_json(session.data_file("todos.json"))
                         if todo["id"] != daily["id"])
            on_server = wait_for(lambda: by_uid(calendar, added["id"]),
                                 "the added to-do on the server", timeout=60)
            assert str(on_server.icalendar_component["summary"]) == added["title"], added
            running = wait_for(lambda: by_uid(calendar, daily["id"]),
                               "the repeating to-do on the server")
            print("the to-do added in Orvella reads back through caldav:", added["title"])

            instance = running.icalendar_instance
            tick_occurrence(instance, daily["id"], today)
            running.data = instance.to_ical()
            running.save()
            click(session, window, SYNC_NOW_BUTTON)

            def ticked():
                for todo in read_json(session.data_file("todos.json")) or []:
                    if todo["id"] == daily["id"]:
                        return today.isoformat() in todo["completedDates"]
                return False
            wait_for(ticked, "the day ticked through caldav in todos.json", timeout=30)
            time.sleep(1.0)
            session.capture_still(window, os.path.join(session.artifacts_folder(),
                                                       "sync_settings.png"))
            session.press_keys(window, "Escape")
            session.capture_still(window, os.path.join(session.artifacts_folder(),
                                                       "sync_home_ticked.png"))
            print("sync settings e2e passed")
        except Exception:
            # What reached the server, and what the window showed, explain a failed run.
            for folder, _, files in os.walk(server.storage):
                print(folder, files)
            session.capture(window, os.path.join(session.artifacts_folder(),
                                                 "sync_settings_failed.png"))
            raise
        finally:
            session.close()
            secrets.close()


if __name__ == "__main__":
    main()
