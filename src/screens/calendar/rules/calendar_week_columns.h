#pragma once

#include "calendar_day_chips.h"
#include "calendar_position.h"

#include <QAbstractListModel>

#include <array>

// The seven columns of the week view, Monday to Sunday. The rows stay; paging and store
// changes update the header of each column in place and hand its chips to the column's own
// list, which follows the to-dos by id.
class CalendarWeekColumns : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        DayNumberRole = Qt::UserRole + 1,
        TodayRole,
        WeekendRole,
        ChipsRole,
    };
    Q_ENUM(Role)

    explicit CalendarWeekColumns(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The week from `weekStart`; `perDay` holds, for each of its days, the positions in
    // `todos` of the to-dos that show on it.
    void show(QDate weekStart, QDate today, const QList<Todo> &todos,
        const QList<QList<qsizetype>> &perDay);

    QDate dateAt(int row) const;
    CalendarDayChips *chipsAt(int row) const;

private:
    struct Column
    {
        QDate date;
        bool today = false;
    };

    std::array<Column, calendar::kDaysInWeek> m_columns;
    std::array<CalendarDayChips *, calendar::kDaysInWeek> m_chips {};
};
