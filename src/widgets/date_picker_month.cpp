/*
 * A list model of a 42-cell month grid for a date picker. It keeps the bounds, the selection, the
 * shown month and a marked span as QDate and hands them to QML as ISO texts. Setters and the
 * invokable actions change that state, emit the matching NOTIFY signals and then refresh every
 * cell, since the cell count never changes. data() maps each row to a day through dayOfCell and
 * answers each role from that day and the state.
 */
#include "date_picker_month.h"

#include <QLocale>

namespace {

QString isoText(QDate day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QDate fromIsoText(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

QDate monthStartOf(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

const QLocale &chineseLocale()
{
    // Built once on first use; the Chinese locale gives the weekday names whatever the system
    // locale is.
    static const QLocale locale(QLocale::Chinese, QLocale::China);
    return locale;
}

} // namespace

DatePickerMonth::DatePickerMonth(QObject *parent)
    : QAbstractListModel(parent)
{
    // Starts with the first bound selected and shows that month until openAt or a month step moves
    // it.
    m_selected = m_first;
    m_monthStart = monthStartOf(m_first);
}

QString DatePickerMonth::first() const
{
    return isoText(m_first);
}

void DatePickerMonth::setFirst(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    if (!day.isValid() || day == m_first)
        return;
    m_first = day;
    Q_EMIT boundsChanged();
    // monthChanged too, because hasPreviousMonth and hasNextMonth, which notify through it,
    // compare the shown month with the bounds.
    Q_EMIT monthChanged();
    refreshCells();
}

QString DatePickerMonth::last() const
{
    return isoText(m_last);
}

void DatePickerMonth::setLast(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    if (!day.isValid() || day == m_last)
        return;
    m_last = day;
    Q_EMIT boundsChanged();
    Q_EMIT monthChanged();
    refreshCells();
}

QString DatePickerMonth::selected() const
{
    return isoText(m_selected);
}

QString DatePickerMonth::selectedText() const
{
    return chineseLocale().toString(m_selected, tr("yyyy年M月d日 dddd"));
}

QString DatePickerMonth::monthTitle() const
{
    return tr("%1年%2月").arg(m_monthStart.year()).arg(m_monthStart.month());
}

QStringList DatePickerMonth::weekdayLabels() const
{
    QStringList labels;
    // Monday to Sunday, the same order as the grid's columns.
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        labels.append(chineseLocale().standaloneDayName(weekday, QLocale::NarrowFormat));
    return labels;
}

int DatePickerMonth::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kCellCount;
}

QVariant DatePickerMonth::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate day = dayOfCell(index.row());
    // Cells before and after the month hold days of the neighbouring months; they show as blank
    // and answer false to every flag.
    const bool inMonth = day.month() == m_monthStart.month();
    switch (role) {
    case DayRole:
        return inMonth ? day.day() : 0;
    case DateRole:
        return inMonth ? isoText(day) : QString();
    case SelectableRole:
        return inMonth && isSelectable(day);
    case SelectedRole:
        return inMonth && day == m_selected;
    case InRangeRole:
        return inMonth && m_range.contains(day);
    case RangeStartRole:
        return inMonth && day == m_range.start;
    case RangeEndRole:
        return inMonth && day == m_range.lastDay();
    default:
        return {};
    }
}

QHash<int, QByteArray> DatePickerMonth::roleNames() const
{
    return {
        { DayRole, "day" },
        { DateRole, "date" },
        { SelectableRole, "selectable" },
        { SelectedRole, "selected" },
        { InRangeRole, "inRange" },
        { RangeStartRole, "isRangeStart" },
        { RangeEndRole, "isRangeEnd" },
    };
}

bool DatePickerMonth::hasPreviousMonth() const
{
    // A bound inside the shown month stops the step: with first 2000-01-15 and January 2000 shown,
    // 2000-01-01 is not later, so there is no earlier month.
    return m_monthStart > m_first;
}

bool DatePickerMonth::hasNextMonth() const
{
    // The next month is reachable when its first day is within bounds: with last 2100-01-01 and
    // December 2099 shown, 2100-01-01 <= last holds.
    return m_monthStart.addMonths(1) <= m_last;
}

QString DatePickerMonth::rangeStart() const
{
    return isoText(m_range.start);
}

void DatePickerMonth::setRangeStart(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    // Text that is not an ISO date reads as an invalid date, which clears the start; clearing
    // twice compares equal and does nothing.
    if (day == m_range.start)
        return;
    m_range.start = day;
    Q_EMIT rangeChanged();
    refreshCells();
}

QString DatePickerMonth::rangeEnd() const
{
    return isoText(m_range.end);
}

void DatePickerMonth::setRangeEnd(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    if (day == m_range.end)
        return;
    m_range.end = day;
    Q_EMIT rangeChanged();
    refreshCells();
}

void DatePickerMonth::openAt(const QString &isoDate)
{
    QDate day = fromIsoText(isoDate);
    // An unreadable date opens at the first bound; any date is then clamped into [first, last].
    if (!day.isValid())
        day = m_first;
    m_selected = qBound(m_first, day, m_last);
    Q_EMIT selectedChanged();
    showMonthOf(m_selected);
}

void DatePickerMonth::select(const QString &isoDate)
{
    const QDate day = fromIsoText(isoDate);
    if (!isSelectable(day))
        return;
    m_selected = day;
    Q_EMIT selectedChanged();
    refreshCells();
}

void DatePickerMonth::showPreviousMonth()
{
    if (hasPreviousMonth())
        showMonthOf(m_monthStart.addMonths(-1));
}

void DatePickerMonth::showNextMonth()
{
    if (hasNextMonth())
        showMonthOf(m_monthStart.addMonths(1));
}

QDate DatePickerMonth::dayOfCell(int row) const
{
    // Monday is 1, so this is the number of cells before the 1st: a month starting on a Wednesday
    // (3) has 2, so row 0 is two days before the 1st and row 2 is the 1st.
    const int leadingBlanks = m_monthStart.dayOfWeek() - Qt::Monday;
    return m_monthStart.addDays(row - leadingBlanks);
}

void DatePickerMonth::refreshCells()
{
    // All 42 rows, as any of them may change with the month, the bounds, the selection or the
    // span.
    Q_EMIT dataChanged(index(0), index(kCellCount - 1));
}

bool DatePickerMonth::isSelectable(QDate day) const
{
    return day.isValid() && day >= m_first && day <= m_last;
}

void DatePickerMonth::showMonthOf(QDate day)
{
    m_monthStart = monthStartOf(day);
    Q_EMIT monthChanged();
    refreshCells();
}
