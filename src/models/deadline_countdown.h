#pragma once

#include "models/todo.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <optional>

// The deadline line of a to-do card: how many days are left until the deadline.
namespace deadline_countdown {
Q_NAMESPACE

// How near the deadline is; the theme gives each state its colour.
enum class State {
    Overdue,
    DueToday,
    DueTomorrow,
    Later, // two days or more left
};
Q_ENUM_NS(State)

struct Countdown
{
    int days = 0; // calendar days from today to the day counted down to; negative when overdue
    QString text;
    State state = State::Later;

    friend bool operator==(const Countdown &, const Countdown &) = default;
};

// The day a deadline counts down to. A repeating to-do whose deadline day has passed falls due
// again on the next day that repeats the deadline day under its rule (the deadline day's
// weekday, day of the month, or month and day); the rule's own weekday and day fields are not
// consulted, because the deadline is what the user set as "due".
[[nodiscard]] QDate countdownTarget(QDate deadlineDay, RepeatRule rule, QDate today);

// Nothing when the to-do is done on `shownDay`, has no deadline, or its deadline is permanent.
[[nodiscard]] std::optional<Countdown> buildCountdown(
    const Todo &todo, QDate shownDay, QDate today);

} // namespace deadline_countdown
