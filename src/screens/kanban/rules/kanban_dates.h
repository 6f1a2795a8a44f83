#pragma once

#include "models/local_date_time.h"

#include <QDate>
#include <QObject>
#include <QString>

// The dates a Kanban card and an archived card show. Days are counted on the calendar, so a
// 23- or 25-hour day across a daylight-saving change still counts as one.
namespace kanban_dates {
Q_NAMESPACE

// How near a due date is; the theme gives each state its colour.
enum class DueState {
    Overdue,
    Soon, // today or within two days
    Later,
};
Q_ENUM_NS(DueState)

// "今天", "明天", "昨天", "{n}天后" and "{n}天前" within a week, otherwise "M/d".
[[nodiscard]] QString dueDateText(QDate today, QDate due);
[[nodiscard]] DueState dueState(QDate today, QDate due);
// The due date as the task dialog shows it: yyyy/MM/dd.
[[nodiscard]] QString dialogDueDateText(QDate due);

// "今天 HH:mm", "昨天 HH:mm", "{n}天前" up to a week (a moment later than today gives a
// negative n), otherwise "yyyy/M/d".
[[nodiscard]] QString archiveDateText(QDate today, const LocalDateTime &archivedAt);

} // namespace kanban_dates
