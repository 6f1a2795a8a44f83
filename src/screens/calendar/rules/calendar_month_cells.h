#pragma once

#include "calendar_position.h"
#include "models/todo.h"

#include <QAbstractListModel>

#include <array>

// The 42 cells of the month view. The rows never change in number; paging and store changes
// update the cells whose content changed, in place, so no cell is built again. Each cell has
// three fixed chip slots for its first to-dos.
class CalendarMonthCells : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kChipSlots = 3;

    enum Role {
        DayNumberRole = Qt::UserRole + 1,
        TodayRole,
        InMonthRole,
        ChipCountRole,
        Chip0TitleRole,
        Chip0ColorRole,
        Chip0DoneRole,
        Chip1TitleRole,
        Chip1ColorRole,
        Chip1DoneRole,
        Chip2TitleRole,
        Chip2ColorRole,
        Chip2DoneRole,
        MoreTextRole,
    };
    Q_ENUM(Role)

    struct Chip
    {
        QString title;
        quint32 color = 0; // the to-do's own
        bool done = false;
        friend bool operator==(const Chip &, const Chip &) = default;
    };

    struct Cell
    {
        QDate date;
        bool today = false;
        bool inMonth = false; // in the month shown, not a neighbouring one
        int chipCount = 0;
        std::array<Chip, kChipSlots> chips;
        QString moreText; // "+n" for the to-dos beyond the chips, empty when there are none
        friend bool operator==(const Cell &, const Cell &) = default;
    };

    explicit CalendarMonthCells(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The grid of `currentMonth`; `perDay` holds, for each of its days, the positions in
    // `todos` of the to-dos that show on it.
    void show(QDate currentMonth, QDate today, const QList<Todo> &todos,
        const QList<QList<qsizetype>> &perDay);

    QDate dateAt(int row) const;

private:
    std::array<Cell, calendar::kGridDays> m_cells;
};
