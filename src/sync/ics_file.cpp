#include "ics_file.h"

#include "parallel_parts.h"

#include <vector>

namespace ics_file {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView kCalendarEnd = "END:VCALENDAR\r\n";
constexpr QByteArrayView kTodoStart = "\nBEGIN:VTODO";
// Below these, splitting the work costs more than it saves.
constexpr qsizetype kTodosPerPart = 1000;
constexpr qsizetype kBytesPerPart = 1'000'000;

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

QByteArray encodePart(const QList<Todo> &todos, qsizetype begin, qsizetype end,
    const todo_vtodo::WriteContext &context)
{
    QByteArray text;
    for (qsizetype i = begin; i < end; ++i) {
        const ical::Component calendar = ical::make(ICAL_VCALENDAR_COMPONENT);
        todo_vtodo::write(calendar.get(), todos.at(i), context);
        ical::forEachComponent(calendar.get(), ICAL_ANY_COMPONENT,
            [&text](icalcomponent *component) { ical::appendText(text, component); });
    }
    return text;
}

// Where a line "BEGIN:VTODO" starts at or after `from`, or -1. Content lines are unfolded at
// a line break followed by a space, so a line break followed by this text is always a
// component of the calendar, never part of a value.
qsizetype todoStartFrom(QByteArrayView text, qsizetype from)
{
    for (qsizetype at = text.indexOf(kTodoStart, std::max<qsizetype>(0, from - 1)); at >= 0;
         at = text.indexOf(kTodoStart, at + 1)) {
        const QByteArrayView rest = text.sliced(at + kTodoStart.size());
        if (rest.startsWith("\r\n") || rest.startsWith("\n"))
            return at + 1;
    }
    return -1;
}

// The text cut into calendars of their own at VTODOs near equal parts, for parsers that run
// side by side. Each later part begins with the calendar's lines before its first VTODO,
// which hold its time zones, and every part but the last gets the calendar's last line.
QList<QByteArray> calendarParts(QByteArrayView text)
{
    const int parts = parallel_parts::partsFor(text.size(), kBytesPerPart);
    const qsizetype firstTodo = todoStartFrom(text, 0);
    if (parts == 1 || firstTodo < 0)
        return { text.toByteArray() };
    QList<qsizetype> cuts;
    for (int part = 1; part < parts; ++part) {
        const qsizetype cut = todoStartFrom(text, parallel_parts::begin(part, parts, text.size()));
        if (cut > firstTodo && (cuts.isEmpty() || cut > cuts.last()))
            cuts.append(cut);
    }
    cuts.append(text.size());
    QList<QByteArray> calendars;
    const QByteArrayView header = text.first(firstTodo);
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        QByteArray calendar;
        if (from > 0)
            calendar.append(header);
        calendar.append(text.sliced(from, cut - from));
        if (cut < text.size())
            calendar.append(kCalendarEnd);
        calendars.append(calendar);
        from = cut;
    }
    return calendars;
}

bool isCalendar(const ical::Component &root)
{
    return root
        && (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT
            || icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT);
}

// libical sorts a calendar's time zones when first asked for one; asked here, before the
// parts are read side by side, none of them changes a calendar that another one reads.
void sortTimeZones(icalcomponent *root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        icalcomponent_get_timezone(root, "");
    ical::forEachComponent(root, ICAL_VCALENDAR_COMPONENT,
        [](icalcomponent *calendar) { icalcomponent_get_timezone(calendar, ""); });
}

} // namespace

QByteArray encode(const QList<Todo> &todos, const todo_vtodo::WriteContext &context)
{
    // libical writes the calendar's own lines; the to-dos go in before its last line, each
    // written from a calendar of its own, so no tree of the whole file is ever built.
    QByteArray text = ical::text(todo_vtodo::newCalendar().get());
    if (text.endsWith(kCalendarEnd))
        text.chop(kCalendarEnd.size());
    const int parts = parallel_parts::partsFor(todos.size(), kTodosPerPart);
    QList<QByteArray> texts(parts);
    // The UTC zone is made on first use; not by two threads at once.
    icaltimezone_get_utc_timezone();
    parallel_parts::run(parts, [&](int part) {
        texts[part] = encodePart(todos, parallel_parts::begin(part, parts, todos.size()),
            parallel_parts::begin(part + 1, parts, todos.size()), context);
    });
    qsizetype size = text.size() + kCalendarEnd.size();
    for (const QByteArray &part : texts)
        size += part.size();
    text.reserve(size);
    for (const QByteArray &part : texts)
        text.append(part);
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
    const QList<QByteArray> calendarTexts = calendarParts(text);
    std::vector<ical::Component> roots(size_t(calendarTexts.size()));
    icaltimezone_get_utc_timezone();
    parallel_parts::run(int(calendarTexts.size()),
        [&](int part) { roots[size_t(part)] = ical::parse(calendarTexts.at(part)); });
    QList<const icalcomponent *> calendars;
    for (const ical::Component &root : roots) {
        if (!isCalendar(root))
            return Failure::notICalendar;
        sortTimeZones(root.get());
        calendars.append(root.get());
    }

    QList<icalcomponent *> orphans;
    const QList<todo_vtodo::Components> todos = todo_vtodo::componentsOf(calendars, &orphans);
    // Already present: known before reading, from the UID alone, so the parts read apart.
    QList<bool> present(todos.size());
    QSet<QString> seen = presentIds;
    for (qsizetype i = 0; i < todos.size(); ++i) {
        const QString uid = textOf(todos.at(i).master, ICAL_UID_PROPERTY, icalproperty_get_uid);
        present[i] = seen.contains(uid);
        if (!uid.isEmpty())
            seen.insert(uid);
    }
    QList<std::variant<Todo, todo_vtodo::Skipped>> read(todos.size());
    const int parts = parallel_parts::partsFor(todos.size(), kTodosPerPart);
    parallel_parts::run(parts, [&](int part) {
        for (qsizetype i = parallel_parts::begin(part, parts, todos.size());
             i < parallel_parts::begin(part + 1, parts, todos.size()); ++i) {
            if (present.at(i))
                read[i] = todo_vtodo::Skipped { todo_vtodo::SkipReason::alreadyPresent,
                    textOf(todos.at(i).master, ICAL_UID_PROPERTY, icalproperty_get_uid),
                    textOf(todos.at(i).master, ICAL_SUMMARY_PROPERTY, icalproperty_get_summary),
                    {} };
            else
                read[i] = todo_vtodo::read(todos.at(i), context);
        }
    });

    Decoded decoded;
    decoded.todos.reserve(todos.size());
    for (std::variant<Todo, todo_vtodo::Skipped> &one : read) {
        if (Todo *todo = std::get_if<Todo>(&one))
            decoded.todos.append(std::move(*todo));
        else
            decoded.skipped.append(std::get<todo_vtodo::Skipped>(one));
    }
    for (const icalcomponent *orphan : orphans)
        decoded.skipped.append(skippedOrphan(orphan));
    return decoded;
}

} // namespace ics_file
