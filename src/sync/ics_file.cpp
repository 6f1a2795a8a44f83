#include "ics_file.h"

namespace ics_file {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView kCalendarEnd = "END:VCALENDAR\r\n";

QString textOf(const icalcomponent *component, icalproperty_kind kind,
    const char *(*get)(const icalproperty *))
{
    icalproperty *property
        = icalcomponent_get_first_property(const_cast<icalcomponent *>(component), kind);
    return property ? ical::textOf(get(property)) : QString();
}

todo_vtodo::Skipped skippedOrphan(const icalcomponent *occurrence)
{
    return { todo_vtodo::SkipReason::unsupportedRecurrence,
        textOf(occurrence, ICAL_UID_PROPERTY, icalproperty_get_uid),
        textOf(occurrence, ICAL_SUMMARY_PROPERTY, icalproperty_get_summary),
        QStringLiteral("RECURRENCE-ID") };
}

} // namespace

QByteArray encode(const QList<Todo> &todos, const todo_vtodo::WriteContext &context)
{
    // libical writes the calendar's own lines; the to-dos go in before its last line, each
    // written from a calendar of its own, so no tree of the whole file is ever built.
    QByteArray text = ical::text(todo_vtodo::newCalendar().get());
    if (text.endsWith(kCalendarEnd))
        text.chop(kCalendarEnd.size());
    for (const Todo &todo : todos) {
        const ical::Component calendar = ical::make(ICAL_VCALENDAR_COMPONENT);
        todo_vtodo::write(calendar.get(), todo, context);
        ical::forEachComponent(calendar.get(), ICAL_ANY_COMPONENT,
            [&text](icalcomponent *component) { ical::appendText(text, component); });
    }
    text.append(kCalendarEnd);
    return text;
}

std::variant<Decoded, Failure> decode(
    QByteArrayView text, const todo_vtodo::ReadContext &context, const QSet<QString> &presentIds)
{
    if (text.startsWith(kByteOrderMark))
        text = text.sliced(kByteOrderMark.size());
    if (text.trimmed().isEmpty())
        return Failure::empty;
    const ical::Component calendar = ical::parse(text);
    if (!calendar
        || (icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT
            && icalcomponent_isa(calendar.get()) != ICAL_XROOT_COMPONENT))
        return Failure::notICalendar;

    Decoded decoded;
    QList<icalcomponent *> orphans;
    const QList<todo_vtodo::Components> todos = todo_vtodo::componentsOf(calendar.get(), &orphans);
    QSet<QString> seen = presentIds;
    for (const todo_vtodo::Components &components : todos) {
        const QString uid = textOf(components.master, ICAL_UID_PROPERTY, icalproperty_get_uid);
        if (seen.contains(uid)) {
            decoded.skipped.append({ todo_vtodo::SkipReason::alreadyPresent, uid,
                textOf(components.master, ICAL_SUMMARY_PROPERTY, icalproperty_get_summary), {} });
            continue;
        }
        std::variant<Todo, todo_vtodo::Skipped> read = todo_vtodo::read(components, context);
        if (Todo *todo = std::get_if<Todo>(&read)) {
            seen.insert(todo->id);
            decoded.todos.append(std::move(*todo));
        } else {
            decoded.skipped.append(std::get<todo_vtodo::Skipped>(read));
        }
    }
    for (const icalcomponent *orphan : orphans)
        decoded.skipped.append(skippedOrphan(orphan));
    return decoded;
}

} // namespace ics_file
