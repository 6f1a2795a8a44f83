#pragma once

#include "models/kanban_removal.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class KanbanProvider;

// Deletes from the board so that the latest deletion can be undone, also after its message:
// it notes what the store is about to remove, keeps it until undo() puts it back or forget()
// lets it go, and holds the message that says what went. The page owns it, so the undo
// outlives the dialog or panel that deleted.
class KanbanDeletion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY pendingChanged)
    // What the latest deletion took, e.g. "已删除「{title}」"; empty with nothing to undo.
    Q_PROPERTY(QString message READ message NOTIFY pendingChanged)

public:
    explicit KanbanDeletion(QObject *parent = nullptr);

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store);
    bool canUndo() const { return !m_removal.isEmpty(); }
    QString message() const { return m_message; }

    // Each asks the store to delete; one that removed something becomes the latest deletion
    // and announces deleted().
    Q_INVOKABLE void deleteTask(const QString &taskId);
    Q_INVOKABLE void deleteArchivedTask(const QString &taskId);
    // The column with every task of it, archived ones included.
    Q_INVOKABLE void deleteColumn(const QString &columnId);
    Q_INVOKABLE void deleteLabel(const QString &labelId);
    Q_INVOKABLE void clearArchive();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void forget();

Q_SIGNALS:
    void storeChanged();
    void pendingChanged();
    void deleted();

private:
    // Notes what `removal` says the store will take, then lets `remove` take it.
    void take(const std::function<KanbanRemoval(const KanbanBoard &)> &removalOf,
        const std::function<QString(const KanbanRemoval &)> &messageOf,
        const std::function<void()> &remove);

    KanbanProvider *m_store = nullptr;
    KanbanRemoval m_removal;
    QString m_message;
};
