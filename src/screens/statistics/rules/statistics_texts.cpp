#include "statistics_texts.h"

#include "models/shown_text.h"
#include "models/statistics_dates.h"
#include "statistics_date_texts.h"

#include <QCoreApplication>

namespace statistics {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("statistics", text);
}

std::optional<QString> formattedMoment(QStringView text, QString (*format)(const LocalDateTime &))
{
    if (const auto moment = momentOfText(text))
        return format(*moment);
    return std::nullopt;
}

} // namespace

QString formatDuration(qint64 seconds)
{
    // Only a hand-edited file holds negative focus time; it reads as its size with a sign.
    if (seconds < 0)
        return QLatin1Char('-') + formatDuration(-seconds);
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    const qint64 rest = seconds % 60;
    if (hours > 0)
        return translated(QT_TRANSLATE_NOOP("statistics", "%1小时%2分钟")).arg(hours).arg(minutes);
    if (minutes > 0)
        return translated(QT_TRANSLATE_NOOP("statistics", "%1分钟%2秒")).arg(minutes).arg(rest);
    return translated(QT_TRANSLATE_NOOP("statistics", "%1秒")).arg(rest);
}

QString customRangeTitle(const RangeState &range)
{
    return translated(QT_TRANSLATE_NOOP("statistics", "%1 - %2"))
        .arg(chineseFullDate(range.customStartDate), chineseMonthDay(range.customEndDate));
}

QString customChipSpan(const RangeState &range)
{
    return translated(QT_TRANSLATE_NOOP("statistics", "%1 - %2"))
        .arg(slashMonthDay(range.customStartDate), slashMonthDay(range.customEndDate));
}

std::optional<QString> completedListCompletionText(const Todo &todo)
{
    if (todo.repeatRule == RepeatRule::none) {
        if (!todo.completedAt)
            return std::nullopt;
        return dateTimeToMinute(*todo.completedAt);
    }
    if (!todo.completedTimestamps.isEmpty())
        return formattedMoment(todo.completedTimestamps.entries().last().second, dateTimeToMinute);
    if (!todo.completedDates.isEmpty())
        return todo.completedDates.last();
    return std::nullopt;
}

std::optional<QString> tagCardCompletionText(const Todo &todo)
{
    if (todo.repeatRule == RepeatRule::none) {
        if (!todo.completedAt)
            return std::nullopt;
        return monthDayTimeToMinute(*todo.completedAt);
    }
    if (todo.completedDates.isEmpty())
        return std::nullopt;
    const QString &lastDay = todo.completedDates.last();
    if (const auto timestamp = todo.completedTimestamps.value(lastDay))
        return formattedMoment(*timestamp, monthDayTimeToMinute);
    return lastDay;
}

bool isTagCardEntryDone(const Todo &todo)
{
    return todo.isCompleted || !todo.completedDates.isEmpty();
}

QString repeatCountText(const Todo &todo)
{
    return translated(QT_TRANSLATE_NOOP("statistics", "%1次")).arg(todo.completedDates.size());
}

QString completedCountText(qsizetype count)
{
    return translated(QT_TRANSLATE_NOOP("statistics", "%1 个")).arg(count);
}

QString tagSummaryText(qsizetype taskCount, qint64 focusedSeconds)
{
    return translated(QT_TRANSLATE_NOOP("statistics", "%1 个任务 · %2"))
        .arg(taskCount)
        .arg(formatDuration(focusedSeconds));
}

QStringList tagChipTexts(const QStringList &tags)
{
    QStringList chips;
    chips.reserve(tags.size());
    for (const QString &tag : tags)
        chips.append(
            translated(QT_TRANSLATE_NOOP("statistics", "#%1")).arg(shown_text::bounded(tag)));
    return chips;
}

QString colorText(quint32 argb)
{
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0'));
}

QString tagProgressText(const TagStatistics &tag)
{
    return translated(QT_TRANSLATE_NOOP("statistics", "%1/%2"))
        .arg(tag.completedTasks)
        .arg(tag.totalTasks);
}

double tagCompletionFraction(const TagStatistics &tag)
{
    if (tag.totalTasks < 1)
        return 0.0;
    return double(tag.completedTasks) / tag.totalTasks;
}

} // namespace statistics
