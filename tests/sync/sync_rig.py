"""One Orvella device for the live sync tests: a documents folder with its to-do file, a sync
state folder, and caldav_sync_driver to run one sync of them with a list on a server; and the
list as Python's caldav library (another device) sees it."""

import json
import os
import subprocess
import tempfile
import uuid

import caldav
import icalendar

SYSTEM_PYTHON = "/usr/bin/python3"


def make_todo(title, day="2025-03-07", **fields):
    """A to-do as todos.json holds it: exactly its 21 keys."""
    todo = {"id": str(uuid.uuid4()), "title": title, "notes": "", "colorValue": 4280391411,
            "taskDate": f"{day}T00:00:00.000", "deadlineType": 0, "deadlineDate": None,
            "reminderTime": None, "repeatRule": 0, "repeatWeekdays": [], "repeatMonthDay": 1,
            "repeatYearMonth": 1, "repeatYearDay": 1, "isCompleted": False, "focusMinutes": 25,
            "totalFocusedSeconds": 0, "tags": [], "completedDates": [],
            "completedTimestamps": {}, "completedAt": None,
            "createdAt": "2025-03-01T08:00:00.000"}
    todo.update(fields)
    return todo


TODO_KEYS = set(make_todo("x"))


class Device:
    def __init__(self, driver, server, list_url, environment=None):
        self.driver = driver
        self.server = server
        self.list_url = list_url
        self.folder = tempfile.TemporaryDirectory(prefix="orvella-device-")
        self.documents = os.path.join(self.folder.name, "documents")
        self.state_folder = os.path.join(self.folder.name, "state")
        os.makedirs(os.path.join(self.documents, "Mivora"))
        self.environment = dict(os.environ, ORVELLA_CALDAV_URL=server.url,
                                ORVELLA_CALDAV_USER=server.user or "",
                                ORVELLA_CALDAV_PASSWORD=server.password or "",
                                **(environment or {}))

    @property
    def todos_path(self):
        return os.path.join(self.documents, "Mivora", "todos.json")

    @property
    def state_path(self):
        return os.path.join(self.state_folder, "caldav-sync.json")

    def todos(self):
        if not os.path.exists(self.todos_path):
            return {}
        with open(self.todos_path, encoding="utf-8") as file:
            records = json.load(file)
        for record in records:
            if set(record) != TODO_KEYS:
                raise AssertionError(f"todos.json holds the keys {sorted(record)}")
        ids = [record["id"] for record in records]
        if len(ids) != len(set(ids)):
            raise AssertionError(f"todos.json holds a to-do twice: {ids}")
        return {record["id"]: record for record in records}

    def write_todos(self, todos):
        with open(self.todos_path, "w", encoding="utf-8") as file:
            json.dump(list(todos.values()) if isinstance(todos, dict) else todos, file,
                      ensure_ascii=False)

    def edit(self, change):
        todos = self.todos()
        change(todos)
        self.write_todos(todos)

    def state(self):
        with open(self.state_path, encoding="utf-8") as file:
            return json.load(file)

    def set_changed_here_at(self, todo_id, moment):
        """Says when the to-do changed here, as the program records it for an edit."""
        state = self.state()
        state["items"].setdefault(todo_id, {})["localChangedAt"] = moment
        with open(self.state_path, "w", encoding="utf-8") as file:
            json.dump(state, file, ensure_ascii=False)

    def sync(self, expect="ok", timeout=240):
        completed = subprocess.run([self.driver, self.documents, self.state_folder,
                                    self.list_url], env=self.environment, capture_output=True,
                                   text=True, timeout=timeout, check=False)
        lines = completed.stdout.strip().splitlines()
        if not lines:
            raise AssertionError(f"the driver said nothing: {completed.stderr[-2000:]}")
        result = json.loads(lines[-1])
        ok = result["error"] == 0
        if (expect == "ok") != ok:
            raise AssertionError(f"sync ended with {result}; {completed.stderr[-2000:]}")
        return result


class OtherDevice:
    """The list through Python's caldav library."""

    def __init__(self, server, name="Orvella"):
        self.client = caldav.DAVClient(url=server.url, username=server.user,
                                       password=server.password)
        principal = self.client.principal()
        self.calendar = principal.make_calendar(name=name, supported_calendar_component_set=[
            "VTODO"])

    @property
    def list_url(self):
        return str(self.calendar.url)

    def resources(self):
        """UID -> the caldav object of every to-do resource of the list."""
        found = {}
        for resource in self.calendar.todos(include_completed=True):
            uid = str(resource.icalendar_component["uid"])
            if uid in found:
                raise AssertionError(f"the server holds the UID {uid} twice")
            found[uid] = resource
        return found

    def main(self, uid):
        return self.calendar.todo_by_uid(uid).icalendar_component

    def components(self, uid):
        calendar = self.calendar.todo_by_uid(uid).icalendar_instance
        return [c for c in calendar.walk("VTODO")]

    def ticked_days(self, uid):
        return sorted(str(c["recurrence-id"].dt) for c in self.components(uid)
                      if "recurrence-id" in c and str(c.get("status")) == "COMPLETED")

    def create(self, text):
        return self.calendar.save_todo(text)

    def change(self, uid, edit):
        resource = self.calendar.todo_by_uid(uid)
        edit(resource.icalendar_instance)
        resource.data = resource.icalendar_instance.to_ical()
        resource.save()

    def delete(self, uid):
        self.calendar.todo_by_uid(uid).delete()


def vtodo(uid, summary, extra=""):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Device//EN\r\n"
            f"BEGIN:VTODO\r\nUID:{uid}\r\nDTSTAMP:20250307T080000Z\r\n"
            f"CREATED:20250306T080000Z\r\nSUMMARY:{summary}\r\n{extra}"
            "END:VTODO\r\nEND:VCALENDAR\r\n")


def tick_occurrence(calendar, uid, day):
    """Another program's way of completing one day of a repeating to-do: an override."""
    override = icalendar.Todo()
    override.add("uid", uid)
    override.add("dtstamp", icalendar.vDatetime.from_ical("20250310T080000Z"))
    override.add("recurrence-id", day)
    override.add("dtstart", day)
    override.add("status", "COMPLETED")
    override.add("completed", icalendar.vDatetime.from_ical("20250310T080000Z"))
    calendar.add_component(override)
