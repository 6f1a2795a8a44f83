#pragma once

#include <QDate>

// A span of days being picked on a calendar, one click at a time: a click picks the start, the
// next one on or after it the end (the same day makes a span of one day), and one before the
// start picks a new start. A click once both ends are picked starts again.
struct DateRangePick
{
    QDate start;
    // Invalid while only the start is picked.
    QDate end;

    [[nodiscard]] DateRangePick clicked(QDate day) const;
    // The end, or the start when no end was picked: a start alone is a one-day span.
    [[nodiscard]] QDate lastDay() const { return end.isValid() ? end : start; }
    // Is the day within the span picked so far?
    [[nodiscard]] bool contains(QDate day) const;

    friend bool operator==(const DateRangePick &, const DateRangePick &) = default;
};
