#include "date_strip_model.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"

using namespace date_strip;

DateStripModel::DateStripModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void DateStripModel::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::selectedDateChanged, this, &DateStripModel::follow);
    connect(&store, &TodoProvider::dayChanged, this, &DateStripModel::follow);
}

void DateStripModel::rebuild()
{
    beginResetModel();
    if (m_store) {
        m_today = clockToday();
        m_selected = m_store->selectedDay();
    }
    endResetModel();
    announceSelection();
}

QDate DateStripModel::clockToday() const
{
    return m_store->clock().today();
}

int DateStripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_store ? 0 : cellCount(m_selected, m_today);
}

QVariant DateStripModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate day = dayAt(m_today, m_selected, index.row());
    switch (role) {
    case WeekdayTextRole:
        return weekdayText(day);
    case DayNumberTextRole:
        return dayNumberText(day);
    case CellStateRole:
        return int(cellState(day, m_selected, m_today));
    case WeekendRole:
        return isWeekend(day);
    default:
        return {};
    }
}

QHash<int, QByteArray> DateStripModel::roleNames() const
{
    return {
        { WeekdayTextRole, "weekdayText" },
        { DayNumberTextRole, "dayNumberText" },
        { CellStateRole, "cellState" },
        { WeekendRole, "weekend" },
    };
}

QString DateStripModel::headerText() const
{
    return m_store ? date_strip::headerText(m_selected) : QString();
}

bool DateStripModel::showsTodayPill() const
{
    return m_store && date_strip::showsTodayPill(m_selected, m_today);
}

void DateStripModel::select(int index)
{
    if (m_store && index >= 0 && index < rowCount())
        m_store->setSelectedDate(dayAt(m_today, m_selected, index));
}

void DateStripModel::selectToday()
{
    if (m_store)
        m_store->setSelectedDate(clockToday());
}

void DateStripModel::selectDaysAway(int days)
{
    if (m_store)
        m_store->setSelectedDate(m_store->selectedDay().addDays(days));
}

void DateStripModel::setUserScrolling(bool scrolling)
{
    m_scroller.setUserScrolling(scrolling);
}

void DateStripModel::setViewWidth(double width)
{
    if (qFuzzyCompare(width, m_viewWidth))
        return;
    m_viewWidth = width;
    Q_EMIT viewWidthChanged();
    scheduleScroll();
}

void DateStripModel::announceSelection()
{
    Q_EMIT selectionChanged();
    scheduleScroll();
}

// The scroll waits for the event loop, so the view has taken in the change (its new width, or
// the cells of a new day) before it moves.
void DateStripModel::scheduleScroll()
{
    if (m_scrollPending)
        return;
    m_scrollPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scrollPending = false;
            scrollToSelectedDate();
        },
        Qt::QueuedConnection);
}

void DateStripModel::scrollToSelectedDate()
{
    if (!m_store)
        return;
    // Every cell has the same width, so the strip's extent is known before the view has made
    // the cells far away.
    const double extent = double(rowCount()) * kCellExtent;
    const std::optional<double> maxScrollOffset = m_viewWidth > 0 && rowCount() > 0
        ? std::optional<double>(qMax(0.0, extent - m_viewWidth))
        : std::nullopt;
    if (const auto scroll
        = m_scroller.scrollToSelectedDate(m_selected, m_today, m_viewWidth, maxScrollOffset))
        Q_EMIT scrollRequested(scroll->offset, scroll->animate);
}

void DateStripModel::emitCellChanged(QDate day)
{
    if (const auto row = indexOf(m_today, m_selected, day)) {
        const QModelIndex cell = index(*row);
        Q_EMIT dataChanged(cell, cell);
    }
}

// Today is read anew when the selected day changes and when the store sees the day change.
void DateStripModel::follow()
{
    const QDate today = clockToday();
    const QDate selected = m_store->selectedDay();
    if (today == m_today && selected == m_selected)
        return;
    const bool newDay = today != m_today;
    const QDate previous = m_selected;
    moveOutsideCell(today, selected);
    if (newDay) {
        // A new day shifts every cell by the days that passed. The cells change in place (a
        // reset would send the view back to its first cell), and the view jumps back to the
        // selected day, which moved with them.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
        m_scroller.startOver();
    } else {
        emitCellChanged(previous);
        emitCellChanged(selected);
    }
    announceSelection();
}

// The cell of a selected day outside the 365 days comes and goes as a row of its own, and
// moves with a new day; the other cells stay.
void DateStripModel::moveOutsideCell(QDate today, QDate selected)
{
    const Outside was = outside(m_selected, m_today);
    const Outside now = outside(selected, today);
    const bool moves = today != m_today || was != now;
    if (moves && was != Outside::None) {
        beginRemoveRows({}, outsideRow(was), outsideRow(was));
        m_selected = m_today;
        endRemoveRows();
    }
    m_today = today;
    if (moves && now != Outside::None) {
        m_selected = today;
        beginInsertRows({}, outsideRow(now), outsideRow(now));
        m_selected = selected;
        endInsertRows();
    }
    m_selected = selected;
}
