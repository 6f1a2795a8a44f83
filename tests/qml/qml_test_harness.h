#pragma once

#include "fake_clock.h"
#include "fake_platform.h"

#include <QObject>
#include <QStringList>

class KanbanProvider;
class TodoProvider;

// What the Qt Quick tests drive besides the pages: the fake clock, the focus countdown's
// ticks, the stored files, and what was sent to the desktop.
class QmlTestHarness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList notifications READ notifications NOTIFY notified)

public:
    QmlTestHarness(FakeClock &clock, FakeNotifier &notifier, TodoProvider &todos,
        QString dataFolder, QObject *parent = nullptr);

    QStringList notifications() const;
    // Lets the file helpers wait for the Kanban store's writes as well.
    void setKanbanStore(KanbanProvider *kanban) { m_kanban = kanban; }

    // Local moment as yyyy-MM-ddTHH:mm:ss.
    Q_INVOKABLE void setNow(const QString &iso);
    Q_INVOKABLE void focusTicks(int count);
    Q_INVOKABLE void checkReminders();
    Q_INVOKABLE QString readDataFile(const QString &name) const;
    // Replaces a file of the data folder once the stores' pending writes have landed.
    Q_INVOKABLE bool writeDataFile(const QString &name, const QString &text);
    // Removes every to-do through the store, so each test starts from an empty list.
    Q_INVOKABLE void clearTodos();

Q_SIGNALS:
    void notified();

private:
    FakeClock &m_clock;
    FakeNotifier &m_notifier;
    TodoProvider &m_todos;
    KanbanProvider *m_kanban = nullptr;
    QString m_dataFolder;
};
