#pragma once

#include "models/todo.h"

#include <QObject>
#include <QString>

#include <optional>

// The reminder line of a to-do card: a live countdown to today's reminder for a to-do due
// today, otherwise the reminder's time of day.
namespace reminder_line {
Q_NAMESPACE

// What the line says; the theme gives each state its colour.
enum class State {
    NotDueToday, // states the reminder's time of day
    Imminent, // counting down, at most 5 whole minutes left
    Soon, // counting down, 6 to 15 whole minutes left
    Later, // counting down, more than 15 whole minutes left
    Passed,
};
Q_ENUM_NS(State)

struct ReminderLine
{
    State state = State::NotDueToday;
    QString text;

    friend bool operator==(const ReminderLine &, const ReminderLine &) = default;
};

// Whether the reminder rings today. This looks at the task date alone (its weekday, day of the
// month, or month and day) and deliberately not at the repeat fields, so a weekly to-do counts
// down only on its task date's weekday, whichever day the card shows.
[[nodiscard]] bool isDueToday(const Todo &todo, QDate today);

// A time of day as the interface writes it in zh_CN.
[[nodiscard]] QString reminderTimeText(TimeOfDay time);

// Nothing for a to-do without a reminder time. Meant to be rebuilt every second while shown.
[[nodiscard]] std::optional<ReminderLine> buildReminderLine(
    const Todo &todo, const LocalDateTime &now);

} // namespace reminder_line
