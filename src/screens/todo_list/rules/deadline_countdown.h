#pragma once

#include "models/todo.h"

#include <QDate>
#include <QString>

#include <optional>

// The deadline line of a to-do card: how many days are left until the deadline.
namespace todo_card {

inline constexpr quint32 kDueColor = 0xFFF44336; // due today or overdue
inline constexpr quint32 kTomorrowColor = 0xFFFF9800; // due tomorrow
inline constexpr quint32 kLaterColor = 0xFF9E9E9E; // two days or more left

struct DeadlineCountdown
{
    int days = 0; // calendar days from today to the day counted down to; negative when overdue
    QString text;
    quint32 color = 0;

    friend bool operator==(const DeadlineCountdown &, const DeadlineCountdown &) = default;
};

// The day a deadline counts down to. A repeating to-do whose deadline day has passed falls due
// again on the next day that repeats the deadline day under its rule (the deadline day's
// weekday, day of the month, or month and day); the rule's own weekday and day fields are not
// consulted, because the deadline is what the user set as "due".
QDate countdownTarget(QDate deadlineDay, RepeatRule rule, QDate today);

// Nothing when the to-do is done on `shownDay`, has no deadline, or its deadline is permanent.
std::optional<DeadlineCountdown> buildCountdown(const Todo &todo, QDate shownDay, QDate today);

} // namespace todo_card
