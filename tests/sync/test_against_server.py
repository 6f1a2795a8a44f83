#!/usr/bin/python3
"""Starts one calendar server on loopback (radicale or xandikos), runs the calendar client's
live test against it, then reads what the client wrote through Python's caldav library, as
another device would. With "untrusted-https", runs only the live test's check that a server
whose certificate is not trusted is refused.

usage: test_against_server.py SERVER|untrusted-https TEST_EXECUTABLE"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caldav_servers  # noqa: E402

import caldav  # noqa: E402


def read_back(server):
    client = caldav.DAVClient(url=server.url, username=server.user, password=server.password)
    lists = [c for c in client.principal().calendars() if c.name == "Orvella"]
    if len(lists) != 1:
        raise AssertionError(f"expected one list named Orvella, found {[c.name for c in lists]}")
    todo = lists[0].todo_by_uid("from-orvella")
    summary = str(todo.icalendar_component.get("summary"))
    if summary != "从 Orvella 来的待办":
        raise AssertionError(f"the other device reads the summary {summary!r}")
    print(f"{server.name}: python caldav reads {summary!r}")


def main():
    name, executable = sys.argv[1], sys.argv[2]
    if name == "untrusted-https":
        with caldav_servers.untrusted_https() as url:
            environment = dict(os.environ, ORVELLA_CALDAV_URL=url, ORVELLA_CALDAV_UNTRUSTED="1")
            return subprocess.run([executable, "anUntrustedCertificateIsRefused"],
                                  env=environment, check=False).returncode
    with caldav_servers.SERVERS[name]() as server:
        environment = dict(os.environ, ORVELLA_CALDAV_URL=server.url,
                           ORVELLA_CALDAV_USER=server.user or "",
                           ORVELLA_CALDAV_PASSWORD=server.password or "")
        result = subprocess.run([executable], env=environment, check=False)
        if result.returncode != 0:
            server.log.seek(0)
            sys.stdout.write(server.log.read().decode(errors="replace")[-4000:])
            return result.returncode
        read_back(server)
    return 0


if __name__ == "__main__":
    sys.exit(main())
