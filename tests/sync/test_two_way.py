#!/usr/bin/python3
"""Two-way sync against a real server (radicale or xandikos), with Python's caldav library as
the other device and a second Orvella device that starts from nothing: the first sync both
ways, each kind of change both ways, a recurrence Orvella cannot express, and the conflicts.

usage: test_two_way.py SERVER DRIVER"""

import datetime
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caldav_servers  # noqa: E402
from sync_rig import Device, OtherDevice, make_todo, tick_occurrence, vtodo  # noqa: E402

DAY = datetime.date


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def meaningful(record):
    """The record without the repeat fields its rule does not use, which iCalendar does not
    carry and a reader fills in from the day."""
    record = dict(record)
    if record["repeatRule"] != 3:
        record.pop("repeatMonthDay")
    if record["repeatRule"] != 4:
        record.pop("repeatYearMonth")
        record.pop("repeatYearDay")
    return record


def same_records(device_a, device_b):
    """Every record reads the same on both Orvella devices, field by field."""
    a, b = device_a.todos(), device_b.todos()
    check(set(a) == set(b), f"the devices hold different to-dos: {set(a) ^ set(b)}")
    for todo_id, record in a.items():
        check(meaningful(record) == meaningful(b[todo_id]),
              f"the devices differ:\n{record}\n{b[todo_id]}")


def first_sync(server, driver, phone):
    phone.create(vtodo("from-phone", "手机上的待办", "DTSTART;VALUE=DATE:20250305\r\n"
                                                     "RRULE:FREQ=DAILY\r\nPRIORITY:1\r\n"
                                                     "X-PHONE-COLOUR:teal\r\n"))
    phone.create(vtodo("every-other-day", "隔天浇花", "DTSTART;VALUE=DATE:20250305\r\n"
                                                  "RRULE:FREQ=DAILY;INTERVAL=2\r\n"))
    desk = Device(driver, server, phone.list_url)
    weekly = make_todo("周报", "2025-03-03", repeatRule=2, repeatWeekdays=[1, 5],
                       completedDates=["2025-03-03"],
                       completedTimestamps={"2025-03-03": "2025-03-03T18:00:00.000"},
                       tags=["工作"], notes="第一行\n第二行", reminderTime={"hour": 9, "minute": 30})
    oneoff = make_todo("交房租", "2025-03-10", deadlineType=1,
                       deadlineDate="2025-03-12T23:59:00.000", colorValue=4294198070,
                       focusMinutes=45, totalFocusedSeconds=1500)
    desk.write_todos([weekly, oneoff])
    result = desk.sync()
    check(result["leftOut"] == 1, f"one to-do of the phone cannot be shown: {result}")
    local = desk.todos()
    check(len(local) == 3 and "from-phone" in local, f"the desk holds {list(local)}")
    check("every-other-day" not in local, "a recurrence Orvella cannot express is not shown")
    check(local["from-phone"]["repeatRule"] == 1, "the phone's daily to-do repeats daily")
    on_server = phone.resources()
    check(set(on_server) == {weekly["id"], oneoff["id"], "from-phone", "every-other-day"},
          f"the server holds {sorted(on_server)}")
    main = phone.main(weekly["id"])
    check(str(main["summary"]) == "周报", "the phone reads the title")
    check(str(main["description"]) == "第一行\n第二行", "the phone reads the notes")
    check(phone.ticked_days(weekly["id"]) == ["2025-03-03"], "the phone sees the ticked day")
    laptop = Device(driver, server, phone.list_url)
    laptop.sync()
    same_records(desk, laptop)
    return desk, laptop, weekly["id"], oneoff["id"]


LOCAL_EDITS = [
    # (what changes, the change to the record)
    ("title", lambda t: t.update(title="周报（改）")),
    ("notes", lambda t: t.update(notes="只有一行")),
    ("tags", lambda t: t.update(tags=["工作", "重要"])),
    ("colour", lambda t: t.update(colorValue=4283215696)),
    ("task date", lambda t: t.update(taskDate="2025-03-04T00:00:00.000")),
    ("deadline", lambda t: t.update(deadlineType=1, deadlineDate="2025-03-20T18:00:00.000")),
    ("reminder", lambda t: t.update(reminderTime={"hour": 7, "minute": 5})),
    ("repeat", lambda t: t.update(repeatRule=2, repeatWeekdays=[2, 4])),
    ("focus", lambda t: t.update(focusMinutes=50, totalFocusedSeconds=3000)),
]


def each_change_from_here(desk, laptop, phone):
    """Each field edited on one to-do each, a day ticked and one unticked, a one-off ticked, one
    deleted: the other Orvella device reads every record exactly, the phone the standard parts."""
    todos = {}
    for name, _ in LOCAL_EDITS:
        todo = make_todo(f"改{name}", "2025-03-03", repeatRule=1,
                         completedDates=["2025-03-03"],
                         completedTimestamps={"2025-03-03": "2025-03-03T18:00:00.000"})
        todos[todo["id"]] = (name, todo)
    ticking = make_todo("每天喝水", "2025-03-03", repeatRule=1, completedDates=["2025-03-03"],
                        completedTimestamps={"2025-03-03": "2025-03-03T20:00:00.000"})
    oneoff = make_todo("寄快递")
    doomed = make_todo("要删的")
    desk.edit(lambda all_: all_.update({t["id"]: t for t in [ticking, oneoff, doomed]}
                                       | {i: t for i, (_, t) in todos.items()}))
    desk.sync()
    laptop.sync()
    same_records(desk, laptop)

    def change(all_):
        for todo_id, (name, _) in todos.items():
            dict(LOCAL_EDITS)[name](all_[todo_id])
        all_[ticking["id"]].update(completedDates=["2025-03-04"], completedTimestamps={
            "2025-03-04": "2025-03-04T20:00:00.000"})
        all_[oneoff["id"]].update(isCompleted=True, completedAt="2025-03-07T12:00:00.000")
        del all_[doomed["id"]]
    desk.edit(change)
    desk.sync()
    laptop.sync()
    same_records(desk, laptop)
    check(phone.ticked_days(ticking["id"]) == ["2025-03-04"],
          f"the phone sees 3-04 ticked and 3-03 not: {phone.ticked_days(ticking['id'])}")
    check(str(phone.main(oneoff["id"])["status"]) == "COMPLETED", "the phone sees it done")
    check(doomed["id"] not in phone.resources(), "the deleted to-do is gone from the server")
    title_id = next(i for i, (name, _) in todos.items() if name == "title")
    check(str(phone.main(title_id)["summary"]) == "周报（改）", "the phone reads the new title")
    return ticking["id"]


def each_change_from_the_phone(desk, phone, ticking_id):
    phone.create(vtodo("phone-new", "手机新建的"))
    phone.change("from-phone", lambda cal: [c.__setitem__("summary", "手机改了标题")
                                            for c in cal.walk("VTODO")])
    phone.change("from-phone", lambda cal: tick_occurrence(cal, "from-phone", DAY(2025, 3, 6)))
    phone.change(ticking_id, lambda cal: [cal.subcomponents.remove(c)
                                          for c in list(cal.walk("VTODO"))
                                          if "recurrence-id" in c])
    victim = next(t for t in desk.todos().values() if t["title"] == "改notes")
    phone.delete(victim["id"])
    desk.sync()
    local = desk.todos()
    check(local["phone-new"]["title"] == "手机新建的", "the phone's new to-do came")
    check(local["from-phone"]["title"] == "手机改了标题", "the phone's title came")
    check(local["from-phone"]["completedDates"] == ["2025-03-06"],
          f"the day the phone ticked is ticked: {local['from-phone']['completedDates']}")
    check(local[ticking_id]["completedDates"] == [], "the day the phone unticked is unticked")
    check(victim["id"] not in local, "the to-do the phone deleted is gone")
    main = phone.main("from-phone")
    check(str(main.get("priority")) == "1" and str(main.get("x-phone-colour")) == "teal",
          "what Orvella does not map stays on the server")


def conflicts(desk, phone):
    """Both sides change the same to-dos between two syncs; nothing is lost in any row."""
    rows = {name: make_todo(name, "2025-03-03", repeatRule=1, completedDates=["2025-03-03"],
                            completedTimestamps={"2025-03-03": "2025-03-03T08:00:00.000"})
            for name in ["不同字段", "同一字段这边晚", "同一字段那边晚", "勾与取消", "这边改那边删",
                         "这边删那边改"]}
    desk.edit(lambda all_: all_.update({t["id"]: t for t in rows.values()}))
    desk.sync()
    ids = {name: todo["id"] for name, todo in rows.items()}

    def here(all_):
        all_[ids["不同字段"]]["title"] = "这边的标题"
        all_[ids["同一字段这边晚"]]["title"] = "这边（晚）"
        all_[ids["同一字段那边晚"]]["title"] = "这边（早）"
        all_[ids["勾与取消"]]["completedDates"] = ["2025-03-03", "2025-03-05"]
        all_[ids["勾与取消"]]["completedTimestamps"]["2025-03-05"] = "2025-03-05T08:00:00.000"
        all_[ids["这边改那边删"]]["notes"] = "这边写了备注"
        del all_[ids["这边删那边改"]]
    desk.edit(here)
    now = datetime.datetime.now()
    desk.set_changed_here_at(ids["同一字段这边晚"], (now + datetime.timedelta(hours=1)).isoformat())
    desk.set_changed_here_at(ids["同一字段那边晚"], (now - datetime.timedelta(hours=1)).isoformat())

    def summary(text):
        return lambda cal: [c.__setitem__("summary", text) for c in cal.walk("VTODO")
                            if "recurrence-id" not in c]

    def stamped(cal):
        for c in cal.walk("VTODO"):
            c.pop("last-modified", None)
            c.add("last-modified", datetime.datetime.now(datetime.timezone.utc))
    phone.change(ids["不同字段"], lambda cal: [c.__setitem__("description", "那边的备注")
                                              for c in cal.walk("VTODO")])
    phone.change(ids["同一字段这边晚"], lambda cal: (summary("那边")(cal), stamped(cal)))
    phone.change(ids["同一字段那边晚"], lambda cal: (summary("那边（晚）")(cal), stamped(cal)))
    phone.change(ids["勾与取消"], lambda cal: [cal.subcomponents.remove(c)
                                              for c in list(cal.walk("VTODO"))
                                              if "recurrence-id" in c])
    phone.delete(ids["这边改那边删"])
    phone.change(ids["这边删那边改"], summary("那边改过"))
    desk.sync()
    local = desk.todos()
    expect = [
        ("不同字段", "title", "这边的标题"), ("不同字段", "notes", "那边的备注"),
        ("同一字段这边晚", "title", "这边（晚）"), ("同一字段那边晚", "title", "那边（晚）"),
        ("勾与取消", "completedDates", ["2025-03-05"]),
        ("这边改那边删", "notes", "这边写了备注"), ("这边删那边改", "title", "那边改过"),
    ]
    for name, field, value in expect:
        check(ids[name] in local, f"{name}: the to-do is kept")
        check(local[ids[name]][field] == value, f"{name}: {field} is {local[ids[name]][field]!r}")
    on_server = phone.resources()
    for name in ["这边改那边删", "这边删那边改"]:
        check(ids[name] in on_server, f"{name}: the kept to-do is on the server again")
    check(str(phone.main(ids["不同字段"])["summary"]) == "这边的标题", "the merge went back up")
    check(str(phone.main(ids["同一字段那边晚"])["summary"]) == "那边（晚）", "the later side kept")
    check(desk.sync()["error"] == 0, "a second sync is quiet")


def left_out_stays_untouched(desk, phone):
    before = phone.calendar.todo_by_uid("every-other-day").data
    desk.edit(lambda all_: all_.update({"every-other-day": make_todo("冒名", id="every-other-day")}))
    result = desk.sync()
    check(result["leftOut"] == 1, f"still one left out: {result}")
    check(phone.calendar.todo_by_uid("every-other-day").data == before,
          "the to-do Orvella cannot show was not written")


def main():
    name, driver = sys.argv[1], sys.argv[2]
    with caldav_servers.SERVERS[name]() as server:
        try:
            phone = OtherDevice(server)
            desk, laptop, _, _ = first_sync(server, driver, phone)
            print(f"{name}: first sync both ways")
            ticking_id = each_change_from_here(desk, laptop, phone)
            print(f"{name}: each change from here reaches the server and a second device")
            each_change_from_the_phone(desk, phone, ticking_id)
            print(f"{name}: each change from the phone reaches the store")
            conflicts(desk, phone)
            print(f"{name}: conflicts merged")
            left_out_stays_untouched(desk, phone)
            print(f"{name}: the to-do that cannot be shown is left alone")
        except Exception:
            server.log.seek(0)
            sys.stdout.write(server.log.read().decode(errors="replace")[-3000:])
            raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
