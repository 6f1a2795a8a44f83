#pragma once

#include "models/todo.h"

#include <QDate>
#include <QString>

// The calendar's built texts, made from the numbers of the date so that they read the same
// whatever the system's locale.
namespace calendar {

// "2025年3月".
[[nodiscard]] QString monthTitle(QDate currentMonth);
// The first and the last day of the week, "3月3日 - 3月9日".
[[nodiscard]] QString weekTitle(QDate weekStart);
// The day of the month without a leading zero.
[[nodiscard]] QString dayNumberText(QDate day);
// "08:05".
[[nodiscard]] QString reminderTimeText(TimeOfDay time);
// "+2" for the to-dos of a month cell beyond its chips.
[[nodiscard]] QString moreText(int hidden);

} // namespace calendar
