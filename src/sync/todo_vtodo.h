#pragma once

#include "ical_handle.h"
#include "models/todo.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <variant>

// One to-do as iCalendar components, both ways, exactly: a main VTODO, and for every day a
// repeating to-do was ticked off on, one VTODO of that occurrence (same UID, RECURRENCE-ID of
// the day, STATUS:COMPLETED). Reading back what was written gives the very record again.
//
// What iCalendar can say is written in its own properties, which other programs read. Where
// those cannot hold a value exactly (the milliseconds of a moment, a colour between CSS's
// names, a weekday 9), an X-ORVELLA- property beside them holds it as todos.json does, and is
// read only while it still agrees with the standard property: a change another program made
// wins over it. README.md, section "iCalendar", has the whole mapping.
namespace todo_vtodo {

struct WriteContext
{
    // DTSTAMP of every component written, in UTC.
    QDateTime stamp;
    // The zone the stored local times are in.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

struct ReadContext
{
    // Stands in for what a to-do of another program lacks: its creation (neither CREATED nor
    // DTSTAMP), its day (neither DTSTART nor DUE) and the moment an occurrence was ticked off
    // (no COMPLETED).
    LocalDateTime now;
    // The zone to read times in.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

enum class SkipReason {
    // A to-do with this UID is in the store already, or earlier in the same file.
    alreadyPresent,
    noTitle,
    // A recurrence Orvella cannot express; the detail names it ("INTERVAL=2").
    unsupportedRecurrence,
    // libical could not read a property; the detail is its message.
    unreadable,
};

// A to-do that does not come in, and why.
struct Skipped
{
    SkipReason reason;
    QString uid;
    QString title;
    QString detail;
};

// The components of one UID in a calendar: the main one and those of single occurrences.
struct Components
{
    icalcomponent *master = nullptr;
    QList<icalcomponent *> occurrences;
};

// Writes `todo` into `calendar` (a VCALENDAR). Components of its UID that the calendar holds
// are updated: what Orvella maps is replaced and everything else they carry (another program's
// PRIORITY, its X- properties, e-mail alarms, occurrences it changed) is kept. Missing ones
// are made.
void write(icalcomponent *calendar, const Todo &todo, const WriteContext &context);
[[nodiscard]] std::variant<Todo, Skipped> read(
    const Components &components, const ReadContext &context);

// The VTODOs of `calendar` (a VCALENDAR, or an XROOT of several) by UID, in the order their
// main components come; `orphans` gets occurrences whose UID has no main component.
[[nodiscard]] QList<Components> componentsOf(
    const icalcomponent *calendar, QList<icalcomponent *> *orphans = nullptr);
// The same over several calendars read as one, in their order.
[[nodiscard]] QList<Components> componentsOf(
    const QList<const icalcomponent *> &calendars, QList<icalcomponent *> *orphans = nullptr);

// One to-do as a calendar resource of its own, as a calendar server keeps it: a VCALENDAR
// with the to-do's components. Given the resource as last read, that one is updated, so what
// other programs stored in it stays.
[[nodiscard]] ical::Component resource(
    const Todo &todo, const WriteContext &context, const icalcomponent *base = nullptr);
// The to-do of a resource; nothing (std::monostate) when the resource holds no VTODO.
[[nodiscard]] std::variant<std::monostate, Todo, Skipped> readResource(
    const icalcomponent *calendar, const ReadContext &context);

// The VCALENDAR every written file and resource begins as: VERSION 2.0 and Orvella's PRODID.
[[nodiscard]] ical::Component newCalendar();

} // namespace todo_vtodo
