#pragma once

#include "models/keyed_rows.h"
#include "models/todo.h"

#include <QAbstractListModel>
#include <QDate>

// The chips of one week-view column: every to-do of its day. Rows follow the to-dos by id, so
// paging or a store change inserts, removes, moves and updates rows in place and the chips of
// the to-dos that stay keep their delegates.
class CalendarDayChips : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        TodoIdRole = Qt::UserRole + 1,
        TitleRole,
        ColorRole,
        DoneRole,
        ReminderTextRole,
    };
    Q_ENUM(Role)

    struct Chip
    {
        QString todoId;
        QString title;
        quint32 color = 0; // the to-do's own
        bool done = false;
        QString reminderText; // empty without a reminder time
        friend bool operator==(const Chip &, const Chip &) = default;
    };

    explicit CalendarDayChips(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The to-dos at `positions` of `todos`, as they look on `day`.
    void show(QDate day, const QList<Todo> &todos, const QList<qsizetype> &positions);

private:
    struct ChipKey
    {
        const QString &operator()(const Chip &chip) const { return chip.todoId; }
    };
    friend class KeyedRows<Chip, ChipKey>;

    KeyedRows<Chip, ChipKey> m_chips;
};
