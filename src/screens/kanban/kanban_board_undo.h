#pragma once

#include "models/kanban_removal.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class KanbanProvider;

// The board's one undoable action, the latest archive or deletion, and the message that says
// what it did. A deletion notes what the store is about to remove and keeps it until undo()
// puts it back or forget() lets it go; an archive keeps the task's id until undo() takes the
// task out of the archive. Each new action replaces the one before. The page owns it, so the
// undo outlives the dialog or panel that acted, and its message.
class KanbanBoardUndo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY pendingChanged)
    // What the latest action did, e.g. "已删除「{title}」"; empty with nothing to undo.
    Q_PROPERTY(QString message READ message NOTIFY pendingChanged)

public:
    explicit KanbanBoardUndo(QObject *parent = nullptr);

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    bool canUndo() const { return !m_removal.isEmpty() || !m_archivedTaskId.isEmpty(); }
    QString message() const { return m_message; }

    // Each asks the store to archive or delete; one that changed the board becomes the latest
    // action and announces offered().
    Q_INVOKABLE void archiveTask(const QString &taskId);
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
    void offered();

private:
    // Notes what `removal` says the store will take, then lets `remove` take it.
    void take(const std::function<KanbanRemoval(const KanbanBoard &)> &removalOf,
        const std::function<QString(const KanbanRemoval &)> &messageOf,
        const std::function<void()> &remove);

    StoreLink<KanbanBoardUndo, KanbanProvider> m_store { this,
        { .announce = &KanbanBoardUndo::storeChanged, .resync = &KanbanBoardUndo::forget } };
    // Replaces the latest action with one that `message` tells of.
    void offer(const QString &message);

    KanbanRemoval m_removal;
    QString m_archivedTaskId;
    QString m_message;
};
