#pragma once

#include "models/todo_removal.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// Deletes to-dos so that the latest deletion can be undone, also after its message has gone:
// it keeps what the deletion took until undo() puts it back or forget() lets it go.
class TodoDeletion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY pendingChanged)
    // "已删除「{title}」" for the latest deletion; empty when there is nothing to undo.
    Q_PROPERTY(QString message READ message NOTIFY pendingChanged)

public:
    explicit TodoDeletion(QObject *parent = nullptr);

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    bool canUndo() const { return !m_removal.isEmpty(); }
    QString message() const { return m_message; }

    Q_INVOKABLE void deleteTodo(const QString &todoId);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void forget();

Q_SIGNALS:
    void storeChanged();
    void pendingChanged();

private:
    StoreLink<TodoDeletion, TodoProvider> m_store { this,
        { .announce = &TodoDeletion::storeChanged, .resync = &TodoDeletion::forget } };
    TodoRemoval m_removal;
    QString m_message;
};
