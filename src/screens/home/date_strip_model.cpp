#include "date_strip_model.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"

#include <QColor>

using namespace date_strip;

DateStripModel::DateStripModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void DateStripModel::componentComplete()
{
    m_complete = true;
    rebuild();
}

void DateStripModel::setStore(TodoProvider *store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &TodoProvider::selectedDateChanged, this, &DateStripModel::follow);
        connect(m_store, &TodoProvider::dayChanged, this, &DateStripModel::follow);
    }
    Q_EMIT storeChanged();
    if (m_complete)
        rebuild();
}

void DateStripModel::rebuild()
{
    beginResetModel();
    if (m_store) {
        m_today = clockToday();
        m_selected = m_store->selectedDay();
    }
    endResetModel();
    Q_EMIT selectionChanged();
}

QDate DateStripModel::clockToday() const
{
    return m_store->clock().today();
}

int DateStripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_store ? 0 : kDayCount;
}

QVariant DateStripModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate day = dayAt(m_today, index.row());
    const CellLook look = cellLook(day, m_selected, m_today);
    switch (role) {
    case WeekdayTextRole:
        return weekdayText(day);
    case DayNumberTextRole:
        return dayNumberText(day);
    case SelectedRole:
        return look.state == CellState::selected;
    case FillTopRole:
        return QColor::fromRgba(look.fillTop);
    case FillBottomRole:
        return QColor::fromRgba(look.fillBottom);
    case BorderColorRole:
        return QColor::fromRgba(look.border);
    case BorderWidthRole:
        return look.borderWidth;
    case ShadowRole:
        return look.shadow;
    case WeekdayColorRole:
        return QColor::fromRgba(look.weekdayColor);
    case NumberColorRole:
        return QColor::fromRgba(look.numberColor);
    default:
        return {};
    }
}

QHash<int, QByteArray> DateStripModel::roleNames() const
{
    return {
        { WeekdayTextRole, "weekdayText" },
        { DayNumberTextRole, "dayNumberText" },
        { SelectedRole, "selected" },
        { FillTopRole, "fillTop" },
        { FillBottomRole, "fillBottom" },
        { BorderColorRole, "borderColor" },
        { BorderWidthRole, "borderWidth" },
        { ShadowRole, "hasShadow" },
        { WeekdayColorRole, "weekdayColor" },
        { NumberColorRole, "numberColor" },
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
    if (m_store && index >= 0 && index < kDayCount)
        m_store->setSelectedDate(dayAt(m_today, index));
}

void DateStripModel::selectToday()
{
    if (m_store)
        m_store->setSelectedDate(clockToday());
}

void DateStripModel::setUserScrolling(bool scrolling)
{
    m_scroller.setUserScrolling(scrolling);
}

QVariant DateStripModel::scrollTarget(double windowWidth, double maxScrollOffset)
{
    if (!m_store)
        return {};
    const std::optional<double> laidOut
        = maxScrollOffset < 0 ? std::nullopt : std::optional<double>(maxScrollOffset);
    const auto scroll = m_scroller.scrollToSelectedDate(m_selected, m_today, windowWidth, laidOut);
    if (!scroll)
        return {};
    return QVariantMap { { QStringLiteral("offset"), scroll->offset },
        { QStringLiteral("animate"), scroll->animate } };
}

void DateStripModel::emitLookChanged(QDate day)
{
    if (const auto row = indexOf(m_today, day)) {
        const QModelIndex cell = index(*row);
        Q_EMIT dataChanged(cell, cell);
    }
}

// Today is read anew when the selected day changes and when the store sees the day change.
void DateStripModel::follow()
{
    const QDate today = clockToday();
    const QDate selected = m_store->selectedDay();
    if (today != m_today) {
        beginResetModel();
        m_today = today;
        m_selected = selected;
        endResetModel();
        Q_EMIT selectionChanged();
        return;
    }
    if (selected == m_selected)
        return;
    const QDate previous = m_selected;
    m_selected = selected;
    emitLookChanged(previous);
    emitLookChanged(selected);
    Q_EMIT selectionChanged();
}
