#include "date_strip.h"

#include <QLocale>

namespace date_strip {

namespace {

QLocale chinese()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

} // namespace

QDate dayAt(QDate today, int index)
{
    return today.addDays(index - kDaysBeforeToday);
}

std::optional<int> indexOf(QDate today, QDate day)
{
    const qint64 index = today.daysTo(day) + kDaysBeforeToday;
    if (index < 0 || index >= kDayCount)
        return std::nullopt;
    return int(index);
}

Outside outside(QDate selected, QDate today)
{
    const qint64 index = today.daysTo(selected) + kDaysBeforeToday;
    if (index < 0)
        return Outside::Before;
    return index >= kDayCount ? Outside::After : Outside::None;
}

int outsideRow(Outside side)
{
    return side == Outside::Before ? 0 : kDayCount;
}

int cellCount(QDate selected, QDate today)
{
    return outside(selected, today) == Outside::None ? kDayCount : kDayCount + 1;
}

QDate dayAt(QDate today, QDate selected, int index)
{
    switch (outside(selected, today)) {
    case Outside::Before:
        return index == 0 ? selected : dayAt(today, index - 1);
    case Outside::After:
        return index == kDayCount ? selected : dayAt(today, index);
    case Outside::None:
        break;
    }
    return dayAt(today, index);
}

std::optional<int> indexOf(QDate today, QDate selected, QDate day)
{
    const Outside side = outside(selected, today);
    if (side != Outside::None && day == selected)
        return outsideRow(side);
    const std::optional<int> index = indexOf(today, day);
    if (index && side == Outside::Before)
        return *index + 1;
    return index;
}

QString headerText(QDate selected)
{
    return chinese().toString(selected, QStringLiteral("yyyy年M月"));
}

bool showsTodayPill(QDate selected, QDate today)
{
    return selected == today;
}

QString weekdayText(QDate day)
{
    return chinese().toString(day, QStringLiteral("ddd"));
}

QString dayNumberText(QDate day)
{
    return QString::number(day.day());
}

CellState cellState(QDate day, QDate selected, QDate today)
{
    if (day == selected)
        return CellState::Selected;
    return day == today ? CellState::Today : CellState::Other;
}

bool isWeekend(QDate day)
{
    return day.dayOfWeek() >= Qt::Saturday;
}

double centredOffset(QDate selected, QDate today, double windowWidth, double maxScrollOffset)
{
    const int index = *indexOf(today, selected, selected);
    const double target = double(index) * kCellExtent - windowWidth / 2 + kCellExtent / 2.0;
    return qBound(0.0, target, qMax(0.0, maxScrollOffset));
}

std::optional<StripScroll> StripScroller::scrollToSelectedDate(
    QDate selected, QDate today, double windowWidth, std::optional<double> maxScrollOffset)
{
    if (!maxScrollOffset || m_userScrolling || m_lastScrolledTo == selected)
        return std::nullopt;
    const bool animate = m_lastScrolledTo.has_value();
    m_lastScrolledTo = selected;
    return StripScroll { centredOffset(selected, today, windowWidth, *maxScrollOffset), animate };
}

} // namespace date_strip
