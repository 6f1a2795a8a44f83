/*
 * Formats due and archive dates relative to a `today` the caller passes, so the results do not
 * depend on the clock. Distances come from QDate::daysTo. Every worded text goes through the
 * "kanban" translation context.
 */
#include "kanban_dates.h"

#include <QCoreApplication>

namespace kanban_dates {

QString dueDateText(QDate today, QDate due)
{
    // Positive when the due date lies ahead: three days ahead gives "3天后". Anything beyond a week
    // either way falls through to month/day.
    const qint64 days = today.daysTo(due);
    if (days == 0)
        return QCoreApplication::translate("kanban", "今天");
    if (days == 1)
        return QCoreApplication::translate("kanban", "明天");
    if (days == -1)
        return QCoreApplication::translate("kanban", "昨天");
    if (days >= 2 && days <= 7)
        return QCoreApplication::translate("kanban", "%1天后").arg(days);
    if (days >= -7 && days <= -2)
        return QCoreApplication::translate("kanban", "%1天前").arg(-days);
    return QStringLiteral("%1/%2").arg(due.month()).arg(due.day());
}

DueState dueState(QDate today, QDate due)
{
    const qint64 days = today.daysTo(due);
    if (days < 0)
        return DueState::Overdue;
    // Days 0, 1 and 2 are Soon; a due date three days ahead is Later.
    return days <= 2 ? DueState::Soon : DueState::Later;
}

QString dialogDueDateText(QDate due)
{
    return due.toString(QStringLiteral("yyyy/MM/dd"));
}

QString archiveDateText(QDate today, const LocalDateTime &archivedAt)
{
    // Counts from the archive date to today, the reverse of dueDateText, so a past archive date
    // gives positive days.
    const qint64 days = archivedAt.date().daysTo(today);
    // Hour and minute are zero-padded to two digits, so 9:05 reads "09:05".
    const QString time = QStringLiteral("%1:%2")
                             .arg(archivedAt.hour(), 2, 10, QLatin1Char('0'))
                             .arg(archivedAt.minute(), 2, 10, QLatin1Char('0'));
    if (days == 0)
        return QCoreApplication::translate("kanban", "今天 %1").arg(time);
    if (days == 1)
        return QCoreApplication::translate("kanban", "昨天 %1").arg(time);
    if (days <= 7)
        return QCoreApplication::translate("kanban", "%1天前").arg(days);
    const QDate date = archivedAt.date();
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace kanban_dates
