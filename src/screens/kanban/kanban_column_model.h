#pragma once

#include "models/kanban.h"
#include "models/keyed_rows.h"
#include "widgets/store_link.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class KanbanProvider;
class KanbanTaskModel;

// The board's columns in display order, each with the task model of its visible tasks. On
// every announcement of the store the rows follow the board by id: a column moved by a drag
// is one row move, and a row is refreshed only when its name, colour or count changed, so a
// reload of an unchanged file touches nothing.
class KanbanColumnModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The query of the board's filter as typed; cards that do not match it are dimmed.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    enum Role {
        ColumnIdRole = Qt::UserRole + 1,
        NameRole,
        HasColorRole,
        ColumnColorRole,
        ColorIsDarkRole,
        TaskCountRole,
        TasksRole,
    };
    Q_ENUM(Role)

    explicit KanbanColumnModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    int count() const { return int(m_rows.size()); }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

    // The task model of a column on the board, or null.
    KanbanTaskModel *tasksOf(const QString &columnId) const;

Q_SIGNALS:
    void storeChanged();
    void countChanged();
    void filterChanged();

private:
    void followStore(KanbanProvider &store);
    struct Row
    {
        KanbanColumn column;
        int taskCount = 0;
        KanbanTaskModel *tasks = nullptr;
    };
    struct ColumnKey
    {
        const QString &operator()(const Row &row) const { return row.column.id; }
    };
    friend class KeyedRows<Row, ColumnKey>;

    void sync();

    StoreLink<KanbanColumnModel, KanbanProvider> m_store { this,
        { .announce = &KanbanColumnModel::storeChanged,
            .follow = &KanbanColumnModel::followStore,
            .resync = &KanbanColumnModel::sync } };
    KeyedRows<Row, ColumnKey> m_rows;
    QString m_filter;
    QString m_foldedFilter;
};
