/*
 * Works out the day a deadline counts down to, then turns the day count into the card's text and
 * state. countdownTarget picks the target from the deadline, the repeat rule and today.
 * buildCountdown filters out to-dos that have no countdown and labels the result.
 */
#include "deadline_countdown.h"

#include <QCoreApplication>

namespace deadline_countdown {

namespace {

// The date (year, month, day) with overflowing parts carried on, as calendar arithmetic does:
// day 31 of April is 1 May, month 13 is January of the next year.
QDate rolledDate(int year, int month, int day)
{
    const int monthIndex = month - 1;
    // Example: year 2025, month 13, day 31 gives 1 January 2026 plus 30 days, which is 31 January
    // 2026; month 2, day 31 of 2025 gives 3 March.
    return QDate(year + monthIndex / 12, monthIndex % 12 + 1, 1).addDays(day - 1);
}

} // namespace

QDate countdownTarget(QDate deadlineDay, RepeatRule rule, QDate today)
{
    if (today <= deadlineDay)
        return deadlineDay;
    switch (rule) {
    case RepeatRule::none:
        return deadlineDay;
    case RepeatRule::daily:
        return today;
    case RepeatRule::weekly:
        // Counts days forward to the deadline's weekday: deadline Monday (1) and today Wednesday
        // (3) give (1 + 7 − 3) % 7 = 5; the same weekday gives 0, which is today.
        return today.addDays((deadlineDay.dayOfWeek() + 7 - today.dayOfWeek()) % 7);
    case RepeatRule::monthly: {
        const QDate thisMonth = rolledDate(today.year(), today.month(), deadlineDay.day());
        if (thisMonth >= today)
            return thisMonth;
        return rolledDate(today.year(), today.month() + 1, deadlineDay.day());
    }
    case RepeatRule::yearly: {
        const QDate thisYear = rolledDate(today.year(), deadlineDay.month(), deadlineDay.day());
        if (thisYear >= today)
            return thisYear;
        return rolledDate(today.year() + 1, deadlineDay.month(), deadlineDay.day());
    }
    }
    Q_UNREACHABLE();
    return deadlineDay;
}

std::optional<Countdown> buildCountdown(const Todo &todo, QDate shownDay, QDate today)
{
    if (todo.isCompletedForDate(LocalDateTime(shownDay))
        || todo.deadlineType == DeadlineType::permanent || !todo.deadlineDate)
        return std::nullopt;
    const QDate target = countdownTarget(todo.deadlineDate->date(), todo.repeatRule, today);
    // Only RepeatRule::none can give a negative count, since the other rules never return a day
    // before today.
    const int days = int(today.daysTo(target));
    if (days == 0)
        return Countdown { days, QCoreApplication::translate("deadline_countdown", "今天截止"),
            State::DueToday };
    if (days == 1)
        return Countdown { days, QCoreApplication::translate("deadline_countdown", "明天截止"),
            State::DueTomorrow };
    if (days < 0)
        return Countdown { days,
            QCoreApplication::translate("deadline_countdown", "已逾期 %1 天").arg(-days),
            State::Overdue };
    return Countdown { days,
        QCoreApplication::translate("deadline_countdown", "剩余 %1 天").arg(days), State::Later };
}

} // namespace deadline_countdown
