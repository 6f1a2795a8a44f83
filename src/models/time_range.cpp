#include "time_range.h"

RangeState RangeState::initial(QDate today)
{
    return { TimeRange::week, today.addDays(-6), today };
}

namespace statistics {

namespace {

QList<QDate> consecutiveDays(QDate first, qint64 count)
{
    QList<QDate> days;
    days.reserve(qMax<qint64>(count, 0));
    for (qint64 i = 0; i < count; ++i)
        days.append(first.addDays(i));
    return days;
}

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

} // namespace

QList<QDate> getDateRange(const RangeState &range, QDate today)
{
    switch (range.selectedRange) {
    case TimeRange::week:
        return consecutiveDays(today.addDays(-6), 7);
    case TimeRange::month:
        return consecutiveDays(today.addDays(-29), 30);
    case TimeRange::year: {
        QList<QDate> months;
        months.reserve(12);
        const QDate current = firstOfMonth(today);
        for (int i = 0; i < 12; ++i)
            months.append(current.addMonths(i - 11));
        return months;
    }
    case TimeRange::custom:
        return consecutiveDays(
            range.customStartDate, range.customStartDate.daysTo(range.customEndDate) + 1);
    }
    return {};
}

RangeBounds rangeBounds(const RangeState &range, QDate today)
{
    const QList<QDate> dates = getDateRange(range, today);
    // Only a custom range whose end lies before its start has no dates; it counts nothing.
    if (dates.isEmpty())
        return { LocalDateTime(range.customStartDate), LocalDateTime(range.customStartDate) };
    const QDate upper = range.selectedRange == TimeRange::year ? dates.last().addMonths(1)
                                                               : dates.last().addDays(1);
    return { LocalDateTime(dates.first()), LocalDateTime(upper) };
}

} // namespace statistics
