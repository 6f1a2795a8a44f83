/*
 * Groups the VTODOs of parsed iCalendar data by UID, and builds or reads one to-do's calendar
 * resource. componentsOf walks one VCALENDAR or an XROOT of several, makes a group for each main
 * component, then attaches RECURRENCE-ID components to the first group of their UID. resource()
 * and readResource() wrap write() and read() for a single resource.
 */
#include "todo_vtodo.h"

#include <QHash>

namespace todo_vtodo {

namespace {

// An XROOT is opened one level, into its VCALENDARs. Otherwise only VTODOs directly inside the
// given component are taken.
void collectTodos(const icalcomponent *calendar, QList<icalcomponent *> &todos)
{
    if (icalcomponent_isa(calendar) == ICAL_XROOT_COMPONENT) {
        ical::forEachComponent(calendar, ICAL_VCALENDAR_COMPONENT,
            [&](icalcomponent *inner) { collectTodos(inner, todos); });
        return;
    }
    ical::forEachComponent(
        calendar, ICAL_VTODO_COMPONENT, [&](icalcomponent *todo) { todos.append(todo); });
}

QString uidOf(icalcomponent *component)
{
    const char *uid = icalcomponent_get_uid(component);
    // A missing UID reads as an empty string, which never gets a position.
    return uid ? QString::fromUtf8(uid) : QString();
}

} // namespace

QList<Components> componentsOf(const icalcomponent *calendar, QList<icalcomponent *> *orphans)
{
    return componentsOf(QList<const icalcomponent *> { calendar }, orphans);
}

QList<Components> componentsOf(
    const QList<const icalcomponent *> &calendars, QList<icalcomponent *> *orphans)
{
    QList<icalcomponent *> todos;
    for (const icalcomponent *calendar : calendars)
        collectTodos(calendar, todos);
    QList<Components> grouped;
    QHash<QString, qsizetype> positions;
    QList<icalcomponent *> occurrences;
    for (icalcomponent *todo : todos) {
        // Occurrences are set aside until every main component has a group, so one that comes
        // before its main component still finds it.
        if (icalcomponent_get_first_property(todo, ICAL_RECURRENCEID_PROPERTY)) {
            occurrences.append(todo);
            continue;
        }
        const QString uid = uidOf(todo);
        // A second main component of a UID is a to-do of its own, which a store of unique ids
        // takes as already present; one without a UID gets an id when it is read.
        if (!uid.isEmpty() && !positions.contains(uid))
            positions.insert(uid, grouped.size());
        grouped.append(Components { todo, {} });
    }
    for (icalcomponent *occurrence : occurrences) {
        const auto found = positions.constFind(uidOf(occurrence));
        // An occurrence with no main component of its UID, or with no UID at all, is an orphan,
        // kept only when orphans is given.
        if (found != positions.cend())
            grouped[*found].occurrences.append(occurrence);
        else if (orphans)
            orphans->append(occurrence);
    }
    return grouped;
}

ical::Component newCalendar()
{
    ical::Component calendar = ical::make(ICAL_VCALENDAR_COMPONENT);
    ical::add(calendar.get(), icalproperty_new_version("2.0"));
    ical::add(calendar.get(), icalproperty_new_prodid("-//Orvella//Orvella//ZH"));
    return calendar;
}

ical::Component resource(const Todo &todo, const WriteContext &context, const icalcomponent *base)
{
    // The base is cloned, so the caller's resource stays as it was.
    ical::Component calendar = base ? ical::clone(base) : newCalendar();
    write(calendar.get(), todo, context);
    return calendar;
}

std::variant<std::monostate, Todo, Skipped> readResource(
    const icalcomponent *calendar, const ReadContext &context)
{
    // Only the first group of the resource is read; any further ones are ignored.
    const QList<Components> components = componentsOf(calendar);
    if (components.isEmpty())
        return std::monostate();
    const std::variant<Todo, Skipped> read = todo_vtodo::read(components.first(), context);
    if (const Todo *todo = std::get_if<Todo>(&read))
        return *todo;
    return std::get<Skipped>(read);
}

} // namespace todo_vtodo
