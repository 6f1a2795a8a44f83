#pragma once

#include "fake_clock.h"
#include "fake_platform.h"

#include <QObject>
#include <QStringList>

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

    // Local moment as yyyy-MM-ddTHH:mm:ss.
    Q_INVOKABLE void setNow(const QString &iso);
    Q_INVOKABLE void focusTicks(int count);
    Q_INVOKABLE void checkReminders();
    Q_INVOKABLE QString readDataFile(const QString &name) const;
    // Removes every to-do through the store, so each test starts from an empty list.
    Q_INVOKABLE void clearTodos();
    // Forgets the saved tags: the tag file is emptied and the store reads its files again.
    Q_INVOKABLE void clearTags();
    // Adds the to-dos of a JSON array in their stored form through the store, one by one.
    Q_INVOKABLE void addTodos(const QString &json);

Q_SIGNALS:
    void notified();

private:
    FakeClock &m_clock;
    FakeNotifier &m_notifier;
    TodoProvider &m_todos;
    QString m_dataFolder;
};
