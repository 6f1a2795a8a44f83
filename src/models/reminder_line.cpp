#include "reminder_line.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

namespace reminder_line {

namespace {

constexpr qint64 kMicrosPerMinute = 60 * LocalDateTime::kMicrosPerSecond;
constexpr qint64 kMicrosPerHour = 60 * kMicrosPerMinute;

State countdownState(qint64 wholeMinutesLeft)
{
    if (wholeMinutesLeft <= 5)
        return State::Imminent;
    if (wholeMinutesLeft <= 15)
        return State::Soon;
    return State::Later;
}

QString countdownText(qint64 microsLeft)
{
    const qint64 hours = microsLeft / kMicrosPerHour;
    const qint64 minutes = microsLeft / kMicrosPerMinute % 60;
    const qint64 seconds = microsLeft / LocalDateTime::kMicrosPerSecond % 60;
    if (hours >= 1) {
        return QCoreApplication::translate("reminder_line", "提醒倒计时: %1时%2分%3秒")
            .arg(hours)
            .arg(minutes)
            .arg(seconds);
    }
    if (minutes >= 1) {
        return QCoreApplication::translate("reminder_line", "提醒倒计时: %1分%2秒")
            .arg(minutes)
            .arg(seconds);
    }
    return QCoreApplication::translate("reminder_line", "提醒倒计时: %1秒").arg(seconds);
}

} // namespace

bool isDueToday(const Todo &todo, QDate today)
{
    const QDate taskDay = todo.taskDate.date();
    if (taskDay == today)
        return true;
    if (today <= taskDay)
        return false;
    switch (todo.repeatRule) {
    case RepeatRule::none:
        return false;
    case RepeatRule::daily:
        return true;
    case RepeatRule::weekly:
        return taskDay.dayOfWeek() == today.dayOfWeek();
    case RepeatRule::monthly:
        return taskDay.day() == today.day();
    case RepeatRule::yearly:
        return taskDay.month() == today.month() && taskDay.day() == today.day();
    }
    Q_UNREACHABLE();
    return false;
}

QString reminderTimeText(TimeOfDay time)
{
    return QLocale(QLocale::Chinese, QLocale::China)
        .toString(QTime(time.hour, time.minute), QLocale::ShortFormat);
}

std::optional<ReminderLine> buildReminderLine(const Todo &todo, const LocalDateTime &now)
{
    if (!todo.reminderTime)
        return std::nullopt;
    const TimeOfDay time = *todo.reminderTime;
    if (!isDueToday(todo, now.date())) {
        return ReminderLine { State::NotDueToday,
            QCoreApplication::translate("reminder_line", "提醒: %1").arg(reminderTimeText(time)) };
    }
    const LocalDateTime reminder(
        now.date(), time.hour * kMicrosPerHour + time.minute * kMicrosPerMinute);
    const qint64 microsLeft = reminder.microsSince(now);
    if (microsLeft < 0)
        return ReminderLine { State::Passed,
            QCoreApplication::translate("reminder_line", "提醒时间已过") };
    return ReminderLine { countdownState(microsLeft / kMicrosPerMinute),
        countdownText(microsLeft) };
}

} // namespace reminder_line
