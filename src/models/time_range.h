#pragma once

#include "models/local_date_time.h"

#include <QDate>
#include <QList>

// The ranges the statistics page can show, in the order of its chips.
enum class TimeRange { week, month, year, custom };

// What the statistics page remembers about its range while it is open.
struct RangeState
{
    TimeRange selectedRange = TimeRange::week;
    QDate customStartDate;
    QDate customEndDate;

    // The state a freshly opened page starts with: the last seven days, also as custom range.
    static RangeState initial(QDate today);

    friend bool operator==(const RangeState &, const RangeState &) = default;
};

// The half-open span [lower, upper) of moments that a range's totals count.
struct RangeBounds
{
    LocalDateTime lower;
    LocalDateTime upper;

    bool contains(const LocalDateTime &moment) const { return lower <= moment && moment < upper; }
    bool contains(QDate day) const { return lower.date() <= day && day < upper.date(); }
};

namespace statistics {

// The dates of the range in ascending order: single days, or for the year the first day of
// each of the last twelve months. A custom range includes both of its ends.
QList<QDate> getDateRange(const RangeState &range, QDate today);

// The year reaches to the end of the current month, so the days after today count there;
// every other range ends with the day after its last date.
RangeBounds rangeBounds(const RangeState &range, QDate today);

} // namespace statistics
