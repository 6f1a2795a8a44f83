#pragma once

#include "models/todo.h"

#include <QString>

#include <optional>

// The reminder line of a to-do card: a live countdown to today's reminder for a to-do due
// today, otherwise the reminder's time of day.
namespace reminder_line {

inline constexpr quint32 kNotDueTodayColor = 0xFF2196F3;
inline constexpr quint32 kPassedColor = 0xFF9E9E9E;
inline constexpr quint32 kImminentColor = 0xFFF44336; // at most 5 whole minutes left
inline constexpr quint32 kSoonColor = 0xFFFF9800; // 6 to 15 whole minutes left
inline constexpr quint32 kLaterColor = 0xFF4CAF50; // more than 15 whole minutes left

enum class ReminderLineKind { notDueToday, countingDown, passed };

struct ReminderLine
{
    ReminderLineKind kind = ReminderLineKind::notDueToday;
    QString text;
    quint32 color = 0;

    friend bool operator==(const ReminderLine &, const ReminderLine &) = default;
};

// Whether the reminder rings today. This looks at the task date alone (its weekday, day of the
// month, or month and day) and deliberately not at the repeat fields, so a weekly to-do counts
// down only on its task date's weekday, whichever day the card shows.
bool isDueToday(const Todo &todo, QDate today);

// A time of day as the interface writes it in zh_CN.
QString reminderTimeText(TimeOfDay time);

// Nothing for a to-do without a reminder time. Meant to be rebuilt every second while shown.
std::optional<ReminderLine> buildReminderLine(const Todo &todo, const LocalDateTime &now);

} // namespace reminder_line
