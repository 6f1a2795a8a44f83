#pragma once

#include "models/keyed_rows.h"
#include "rules/task_rows.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// One column's visible tasks, top to bottom. Rows follow the store by id: a task that leaves
// is removed, one that arrives is inserted, one that changes places is moved, and a row is
// refreshed only when something it shows changed (its label chips and due text included), so
// delegates survive every drag and drop. The board's filter dims rows without rebuilding them.
class KanbanTaskModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by KanbanColumnModel")
    Q_PROPERTY(QString columnId READ columnId CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // The task as its card shows it, one KanbanCard.
        CardRole = Qt::UserRole + 1,
        // The board's filter holds a query that the card does not match.
        DimmedRole,
    };
    Q_ENUM(Role)

    explicit KanbanTaskModel(QString columnId, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString columnId() const { return m_columnId; }
    int count() const { return int(m_rows.size()); }

    // Brings the rows to `tasks` (the column's visible tasks in order), with the board's
    // labels and today's date.
    void sync(const QList<KanbanTask> &tasks, const task_rows::LabelsById &labels, QDate today);
    // Dims the rows that do not match the folded query (none for an empty one); only rows
    // whose dimming changes announce it, and only for the dimmed role.
    void setFilter(const QString &foldedQuery);

Q_SIGNALS:
    void countChanged();

private:
    struct TaskKey
    {
        const QString &operator()(const task_rows::TaskRow &row) const { return row.task.id; }
    };
    friend class KeyedRows<task_rows::TaskRow, TaskKey>;

    QString m_columnId;
    KeyedRows<task_rows::TaskRow, TaskKey> m_rows;
    QString m_filter;
};
