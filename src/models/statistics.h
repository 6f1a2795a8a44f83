#pragma once

#include "models/todo.h"
#include "time_range.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Totals of the selected range.
struct RangeStats
{
    qint64 focusedSeconds = 0;
    int completedCount = 0;
    int createdCount = 0;
    friend bool operator==(const RangeStats &, const RangeStats &) = default;
};

// Totals over all to-dos, whatever range is selected.
struct OverallTotals
{
    int totalCount = 0;
    int completedCount = 0;
    qint64 focusedSeconds = 0;
    friend bool operator==(const OverallTotals &, const OverallTotals &) = default;
};

// The to-dos without any tag, in list order, and their focus time.
struct UntaggedGroup
{
    QList<Todo> todos;
    qint64 focusedSeconds = 0;
};

struct TagStatistics
{
    QString tag;
    int totalTasks = 0;
    int completedTasks = 0;
    qint64 totalFocusedSeconds = 0;
    friend bool operator==(const TagStatistics &, const TagStatistics &) = default;
};

// Everything here is recomputed from the whole list on demand, so the page can never show a
// figure that disagrees with the to-dos. There is no per-day record of focus time: a to-do
// only keeps its running total, and the per-day and per-month rules attribute that total to
// dates, counting some of it on more than one day.
namespace statistics {

// "yyyy-MM", the key of the per-month maps.
QString monthKeyOf(QDate date);

RangeStats getStatsForRange(const QList<Todo> &todos, const RangeState &range, QDate today);

// Completions recorded for the day plus one-offs ticked on it; a to-do can count twice.
int getCompletedCountForDate(const QList<Todo> &todos, QDate date);
// Completions by the month in which they were ticked; a month that is missing counts 0.
QMap<QString, int> getMonthlyCompletedCount(const QList<Todo> &todos);

qint64 getFocusedSecondsForDate(const QList<Todo> &todos, QDate date);
// Each to-do's whole focus time goes to the month of its task date.
QMap<QString, qint64> getMonthlyFocusedSeconds(const QList<Todo> &todos);

// Every to-do ever completed, most recently ticked first; those without a moment last.
QList<Todo> getCompletedTodos(const QList<Todo> &todos);
// The same to-dos as their indexes in `todos`, for a caller that copies them once.
QList<qsizetype> completedTodoOrder(const QList<Todo> &todos);

OverallTotals overallTotals(const QList<Todo> &todos);
UntaggedGroup untaggedGroup(const QList<Todo> &todos);

// One entry per tag of `allTags`, in that order; a tag no to-do carries gets zeros.
QList<TagStatistics> getTagStatistics(const QList<Todo> &todos, const QStringList &allTags);
qint64 getTotalFocusedSecondsByTag(const QList<Todo> &todos, const QString &tag);

} // namespace statistics
