/*
 * Converts a single remote resource between its text and a to-do. decode parses the text, reads
 * the resource's to-do and takes its change time from the first component group's LAST-MODIFIED,
 * or else its DTSTAMP. encode rebuilds the resource on the server copy when that copy is a
 * VCALENDAR, then restamps LAST-MODIFIED on the masters whose UID is the to-do's id.
 */
#include "remote_todo.h"

#include "sync/ical_time.h"

namespace remote_todo {

namespace {

std::optional<LocalDateTime> changedAtOf(const icalcomponent *calendar, const QTimeZone &zone)
{
    // Only the first group's master is consulted; a calendar with no to-do components gives no
    // time.
    const QList<todo_vtodo::Components> components = todo_vtodo::componentsOf(calendar);
    if (components.isEmpty())
        return std::nullopt;
    icalcomponent *main = components.first().master;
    // LAST-MODIFIED comes first. A property that cannot be read as a moment falls through to
    // DTSTAMP.
    for (const icalproperty_kind kind : { ICAL_LASTMODIFIED_PROPERTY, ICAL_DTSTAMP_PROPERTY }) {
        if (const icalproperty *property = icalcomponent_get_first_property(main, kind)) {
            if (const auto moment = ical_time::localMoment(property, zone))
                return moment;
        }
    }
    return std::nullopt;
}

} // namespace

Decoded decode(const QByteArray &text, const todo_vtodo::ReadContext &context)
{
    const ical::Component calendar = ical::parse(text);
    // Text that does not parse yields one unreadable skip and no change time.
    if (!calendar)
        return { todo_vtodo::Skipped {
                     todo_vtodo::SkipReason::unreadable, {}, {}, QStringLiteral("not iCalendar") },
            std::nullopt };
    return { todo_vtodo::readResource(calendar.get(), context),
        changedAtOf(calendar.get(), context.zone) };
}

QByteArray encode(
    const Todo &todo, const QByteArray &serverText, const todo_vtodo::WriteContext &context)
{
    // An empty server copy is not parsed at all.
    const ical::Component server = serverText.isEmpty() ? nullptr : ical::parse(serverText);
    // A server copy that is not a calendar has nothing to keep.
    const bool usable = server && icalcomponent_isa(server.get()) == ICAL_VCALENDAR_COMPONENT;
    const ical::Component calendar
        = todo_vtodo::resource(todo, context, usable ? server.get() : nullptr);
    // Components with no UID, or with another UID, keep their properties as they were.
    for (const todo_vtodo::Components &components : todo_vtodo::componentsOf(calendar.get())) {
        const char *uid = icalcomponent_get_uid(components.master);
        if (!uid || QString::fromUtf8(uid) != todo.id)
            continue;
        // Removing every old LAST-MODIFIED first keeps a value from the server copy from staying
        // beside the new one.
        ical::removeProperties(components.master, [](icalproperty *property) {
            return icalproperty_isa(property) == ICAL_LASTMODIFIED_PROPERTY;
        });
        // The stamp goes in as UTC, to the second.
        ical::add(
            components.master, icalproperty_new_lastmodified(ical_time::utcValue(context.stamp)));
    }
    return ical::text(calendar.get());
}

} // namespace remote_todo
