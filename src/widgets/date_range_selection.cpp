/*
 * Keeps the span being picked as a DateRangePick and shows it to QML as ISO texts and a display
 * text. reset and pick both go through setPick, which emits changed only when the span differs.
 */
#include "date_range_selection.h"

#include <QCoreApplication>

namespace {

QString isoText(QDate day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QString fullDate(QDate day)
{
    return QCoreApplication::translate("DateRangeSelection", "%1年%2月%3日")
        .arg(day.year())
        .arg(day.month())
        .arg(day.day());
}

QString monthDay(QDate day)
{
    return QCoreApplication::translate("DateRangeSelection", "%1月%2日")
        .arg(day.month())
        .arg(day.day());
}

} // namespace

QString DateRangeSelection::start() const
{
    return isoText(m_pick.start);
}

QString DateRangeSelection::end() const
{
    return isoText(m_pick.end);
}

QString DateRangeSelection::lastDay() const
{
    return isoText(m_pick.lastDay());
}

QString DateRangeSelection::spanText() const
{
    // No start yet gives no text; a start alone shows as its full date.
    if (!m_pick.start.isValid())
        return {};
    if (!m_pick.end.isValid())
        return fullDate(m_pick.start);
    // Across years both ends are written in full: 2024-12-30 to 2025-01-02 gives 2024年12月30日 -
    // 2025年1月2日.
    const QString end
        = m_pick.end.year() == m_pick.start.year() ? monthDay(m_pick.end) : fullDate(m_pick.end);
    return QCoreApplication::translate("DateRangeSelection", "%1 - %2")
        .arg(fullDate(m_pick.start), end);
}

void DateRangeSelection::reset(const QString &start, const QString &end)
{
    setPick({ QDate::fromString(start, Qt::ISODate), QDate::fromString(end, Qt::ISODate) });
}

void DateRangeSelection::pick(const QString &day)
{
    // The span after this click comes from DateRangePick::clicked; text that is not an ISO date is
    // passed on as an invalid date.
    setPick(m_pick.clicked(QDate::fromString(day, Qt::ISODate)));
}

void DateRangeSelection::setPick(const DateRangePick &pick)
{
    if (pick == m_pick)
        return;
    m_pick = pick;
    Q_EMIT changed();
}
