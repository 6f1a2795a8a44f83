#pragma once

#include "models/time_range.h"
#include "models/todo.h"

#include <QList>

// The two chart series of a range, one value per date of the range.
struct ChartSeries
{
    QList<QDate> dates;
    // Completions on each day, or in each month for the year.
    QList<int> completed;
    // Focus time attributed to each day or month, in seconds; the bars show it in minutes.
    QList<qint64> focusSeconds;
};

namespace statistics {

// Gives exactly what getCompletedCountForDate and getFocusedSecondsForDate (or the monthly
// maps, for the year) give for each date, but indexes the range's days once instead of
// walking every to-do's history once per day.
ChartSeries chartSeries(const QList<Todo> &todos, const RangeState &range, QDate today);

} // namespace statistics
