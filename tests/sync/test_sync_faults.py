#!/usr/bin/python3
"""Faults during a sync against Radicale, each through a proxy that misbehaves on cue: the
server stopped in the middle of the writes and started again, a 500, a server too slow to
answer, a wrong password, a to-do on the server that cannot be read, the list deleted, and a
to-do changed on the server between the read and the write (412). Nothing is lost or doubled.

usage: test_sync_faults.py DRIVER"""

import os
import sys
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caldav_servers  # noqa: E402
from fault_proxy import fault_proxy  # noqa: E402
from sync_rig import Device, OtherDevice, make_todo, vtodo  # noqa: E402

# CalDavError::Kind
UNREACHABLE, TIMED_OUT, UNAUTHORIZED, NOT_FOUND, SERVER_ERROR = 3, 5, 6, 7, 9


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def through(url, server, password=None):
    return types.SimpleNamespace(url=url, user=server.user,
                                 password=password or server.password)


def list_through(proxy_url, server, phone):
    return phone.list_url.replace(server.url, proxy_url)


def stopped_in_the_middle(server, driver, phone, proxy_url, faults):
    desk = Device(driver, through(proxy_url, server), list_through(proxy_url, server, phone))
    todos = [make_todo(f"第{n}个") for n in range(40)]
    desk.write_todos(todos)

    def stop_at_tenth(verb, path, count):
        if count == 10:
            server.stop()
            return "drop"
        return None
    faults.before_write = stop_at_tenth
    result = desk.sync(expect="error")
    check(result["error"] in (UNREACHABLE, SERVER_ERROR), f"the stop is reported: {result}")
    faults.before_write = None
    server.start()
    desk.sync()
    uids = set(phone.resources())
    check(uids == {t["id"] for t in todos}, f"the server holds {len(uids)} of 40, no more")
    check(set(desk.todos()) == {t["id"] for t in todos}, "no to-do was lost or doubled here")
    return desk


def answers(desk, faults, status=None, verbs=(), delay=0.0):
    faults.status, faults.verbs, faults.delay = status, verbs, delay
    try:
        return desk.sync(expect="error")
    finally:
        faults.status, faults.verbs, faults.delay = None, (), 0.0


def server_errors(desk, faults):
    before = desk.todos()
    desk.edit(lambda all_: all_[next(iter(all_))].update(title="改了"))
    edited = desk.todos()
    result = answers(desk, faults, status=500, verbs=("PUT",))
    check(result["error"] == SERVER_ERROR and result["status"] == 500, f"500: {result}")
    check(desk.todos() == edited, "a 500 changes nothing here")
    result = answers(desk, faults, delay=3.0)
    check(result["error"] == TIMED_OUT, f"a slow server times out: {result}")
    check(desk.todos() == edited, "a timeout changes nothing here")
    desk.sync()
    check(len(desk.todos()) == len(before), "after the faults, the same to-dos")


def wrong_password(server, driver, phone, proxy_url):
    stranger = Device(driver, through(proxy_url, server, password="wrong"),
                      list_through(proxy_url, server, phone))
    stranger.write_todos([make_todo("别动")])
    result = stranger.sync(expect="error")
    check(result["error"] == UNAUTHORIZED, f"401: {result}")
    check(len(stranger.todos()) == 1, "a 401 changes nothing here")


def unreadable_todo(desk, phone):
    count = len(desk.todos())
    phone.create(vtodo("no-title-here", "").replace("SUMMARY:\r\n", ""))
    result = desk.sync()
    check(result["leftOut"] == 1, f"the to-do without a title is left out: {result}")
    check(len(desk.todos()) == count, "nothing here changed for it")


def conflict_in_the_middle_of_a_write(desk, phone, faults):
    target = next(iter(desk.todos().values()))

    def edit_on_the_phone(verb, path, count):
        if target["id"] in path and count == 1:
            phone.change(target["id"], lambda cal: [c.__setitem__("description", "手机写的")
                                                    for c in cal.walk("VTODO")])
    faults.writes = 0
    faults.before_write = edit_on_the_phone
    desk.edit(lambda all_: all_[target["id"]].update(title="桌面写的"))
    desk.sync()
    faults.before_write = None
    here = desk.todos()[target["id"]]
    check((here["title"], here["notes"]) == ("桌面写的", "手机写的"), f"merged here: {here}")
    there = phone.main(target["id"])
    check((str(there["summary"]), str(there["description"])) == ("桌面写的", "手机写的"),
          "merged on the server")


def list_deleted(desk, phone):
    count = len(desk.todos())
    phone.calendar.delete()
    result = desk.sync(expect="error")
    check(result["error"] == NOT_FOUND, f"the list is gone: {result}")
    check(len(desk.todos()) == count, "no to-do here is deleted with the list")


def main():
    driver = sys.argv[1]
    with caldav_servers.radicale() as server:
        try:
            phone = OtherDevice(server)
            with fault_proxy(server.url) as (proxy_url, faults):
                desk = stopped_in_the_middle(server, driver, phone, proxy_url, faults)
                print("server stopped mid-sync: no duplicates, no deletions")
                desk.environment["ORVELLA_HTTP_IDLE_MS"] = "1000"
                server_errors(desk, faults)
                print("500 and a slow server: reported, nothing changed")
                wrong_password(server, driver, phone, proxy_url)
                print("401: reported, nothing changed")
                unreadable_todo(desk, phone)
                print("a to-do that cannot be read is left out")
                conflict_in_the_middle_of_a_write(desk, phone, faults)
                print("412 in the middle of a write: merged")
                list_deleted(desk, phone)
                print("list deleted: reported, nothing deleted here")
        except Exception:
            server.log.seek(0)
            sys.stdout.write(server.log.read().decode(errors="replace")[-3000:])
            raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
