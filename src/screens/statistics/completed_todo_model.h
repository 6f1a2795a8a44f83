#pragma once

#include "models/keyed_rows.h"
#include "models/todo.h"
#include "widgets/store_link.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

struct CompletedTodoRow
{
    QString key;
    Todo todo;
    friend bool operator==(const CompletedTodoRow &, const CompletedTodoRow &) = default;
};

// Every to-do ever completed, most recently ticked first, whatever range the page shows.
// Follows the to-do list of the store it is given; a change of the list moves, inserts,
// removes or updates only the rows it concerns.
class CompletedTodoModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // "{n} 个".
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        ColorRole,
        RepeatsRole,
        RepeatCountTextRole,
        FocusTextRole,
        CompletionTextRole,
        TagChipsRole,
    };
    Q_ENUM(Role)

    explicit CompletedTodoModel(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    int count() const { return rowCount(); }
    QString countText() const;

Q_SIGNALS:
    void storeChanged();
    void countChanged();

private:
    void followStore(TodoProvider &store);
    friend class KeyedRows<CompletedTodoRow>;

    void refresh();

    StoreLink<CompletedTodoModel, TodoProvider> m_store { this,
        { .announce = &CompletedTodoModel::storeChanged,
            .follow = &CompletedTodoModel::followStore,
            .resync = &CompletedTodoModel::refresh } };
    KeyedRows<CompletedTodoRow> m_rows;
};
