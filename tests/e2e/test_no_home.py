#!/usr/bin/env python3
"""A user without a home folder (HOME unset, and no home in the password database): the
program says so, on the terminal and in a window, and stops with a non-zero code instead of
keeping its data in /Documents and its preferences in /.config.

Runs the program as a user id that has no account, which only root can do; elsewhere the test
is skipped."""

import os
import pwd
import subprocess
import sys

from desktop_session import Session, wait_for

SKIPPED = 77
NOBODY_ID = 54321
MESSAGE = "找不到文档文件夹"


def main():
    if os.geteuid() != 0:
        print("skipped: only root can run a program as a user without an account")
        return SKIPPED
    try:
        pwd.getpwuid(NOBODY_ID)
        print("skipped: user id %d has an account here" % NOBODY_ID)
        return SKIPPED
    except KeyError:
        pass
    session = Session(sys.argv[1])
    try:
        env = {key: value for key, value in session.env.items()
               if key not in ("HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME")}
        app = subprocess.Popen(
            ["setpriv", "--reuid=%d" % NOBODY_ID, "--regid=%d" % NOBODY_ID, "--clear-groups",
             session.program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            text=True, cwd="/")
        try:
            message = session.wait_for_main_window()
            session.xdotool("key", "--window", str(message), "Return")
            err = app.communicate(timeout=15)[1]
        finally:
            if app.poll() is None:
                app.kill()
                print(app.communicate()[1])
        assert app.returncode not in (0, None), app.returncode
        assert MESSAGE in err, err
        for path in ("/Documents", "/.config"):
            assert not os.path.exists(path) or os.stat(path).st_uid != NOBODY_ID, path
        print("no home e2e passed")
        return 0
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
