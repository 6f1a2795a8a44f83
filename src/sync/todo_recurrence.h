#pragma once

#include "models/todo.h"

#include <libical/ical.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <variant>

// A to-do's repeat rule and its four settings, between the stored record and iCalendar's
// RRULE and RDATE. The record keeps every setting whatever the rule, so that the form can
// show them again; a rule says only the ones it uses.
struct RepeatFields
{
    RepeatRule rule = RepeatRule::none;
    QList<int> weekdays;
    int monthDay = 1;
    int yearMonth = 1;
    int yearDay = 1;

    [[nodiscard]] static RepeatFields of(const Todo &todo);
    void applyTo(Todo &todo) const;
    // The settings a rule leaves unsaid, filled as the form fills them for a new to-do on
    // `taskDay`.
    [[nodiscard]] static RepeatFields defaultsFor(RepeatRule rule, QDate taskDay);

    friend bool operator==(const RepeatFields &, const RepeatFields &) = default;
};

namespace todo_recurrence {

// What iCalendar says of the days a to-do shows on.
struct Recurrence
{
    // The rule of the days after the task date; none when the to-do shows on its task date
    // only, which includes a rule that can never match (weekdays all outside 1-7, a day of the
    // month that no month has).
    std::optional<icalrecurrencetype> rule;
    // The task date is not one of the rule's days, so it is listed on its own as an RDATE:
    // the to-do always shows on it, and a DTSTART outside its rule is undefined in RFC 5545.
    bool listTaskDay = false;
};

[[nodiscard]] Recurrence recurrenceOf(const RepeatFields &fields, QDate taskDay);
// What reading recurrenceOf(fields) back gives: the settings the rule does not say are the
// defaults of the task day.
[[nodiscard]] RepeatFields standardView(const RepeatFields &fields, QDate taskDay);

// A recurrence Orvella cannot express, named as iCalendar writes it ("INTERVAL=2", "COUNT",
// "BYDAY=1MO", "EXDATE", "FREQ=HOURLY" ...).
struct Unsupported
{
    QString name;
};

// The repeat settings that the RRULE, RDATE, EXDATE and EXRULE of a to-do's main component
// say, whose DTSTART falls on `taskDay`; `zone` is the zone of local time.
[[nodiscard]] std::variant<RepeatFields, Unsupported> read(
    const icalcomponent *master, QDate taskDay, const QTimeZone &zone);

} // namespace todo_recurrence
