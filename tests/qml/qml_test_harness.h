#pragma once

#include "fake_clock.h"
#include "fake_platform.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class KanbanProvider;
class QQuickItem;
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
    // The stores' look at the clock for a new day, which their 30-second ticks make.
    Q_INVOKABLE void checkDayChange();
    Q_INVOKABLE QString readDataFile(const QString &name) const;
    // Where a screenshot of the run goes: the build's artifacts folder, made when missing.
    Q_INVOKABLE QString artifactPath(const QString &name) const;
    // Replaces a file of the data folder once the stores' pending writes have landed.
    Q_INVOKABLE bool writeDataFile(const QString &name, const QString &text);
    // Puts a file where the data folder is, so that every save fails, and takes it away again.
    Q_INVOKABLE bool blockDataFolder();
    Q_INVOKABLE bool unblockDataFolder();
    // Tries the failed saves again now, as their retry timers would after their pause.
    Q_INVOKABLE void retrySaves();
    // Removes every to-do through the store, so each test starts from an empty list.
    Q_INVOKABLE void clearTodos();
    // Adds a to-do through the store and returns its id. `fields`: "title", "taskDate"
    // (yyyy-MM-dd), and optionally "colorValue", "repeatRule" (0 none … 4 yearly) and
    // "reminderTime" (HH:mm).
    Q_INVOKABLE QString addTodo(const QVariantMap &fields);
    // Drags with the left button along `path` over `item`: a press at the first point, moves
    // through the others, a release at the last. Each point is {"x", "y", "after"}: item
    // coordinates and the milliseconds since the event before, which the events carry as their
    // times; no real time passes.
    Q_INVOKABLE void drag(QQuickItem *item, const QVariantList &path);
    // The controls under `root` that assistive technology could not name: every visible,
    // enabled item that takes the keyboard focus by Tab, has an interactive accessible role,
    // or takes clicks (a MouseArea or a TapHandler, named on itself or its parent). Each is
    // described by its object name, type and place on screen. The offscreen platform has no
    // accessibility bridge, so controls do not name themselves from their texts there: a name
    // counts only when the QML gives it, as every control of the app does.
    Q_INVOKABLE QStringList unnamedControls(QQuickItem *root) const;
    // Forgets the saved tags: the tag file is emptied and the store reads its files again.
    Q_INVOKABLE void clearTags();
    // Adds the to-dos of a JSON array in their stored form through the store, one by one.
    Q_INVOKABLE void addTodos(const QString &json);
    // A file in the temporary documents folder, beside the data folder, as a URL.
    Q_INVOKABLE QUrl documentsFileUrl(const QString &name) const;
    // The bytes of a file named by a URL, as text; empty when it cannot be read.
    Q_INVOKABLE QString readFile(const QUrl &url) const;

Q_SIGNALS:
    void notified();

private:
    FakeClock &m_clock;
    FakeNotifier &m_notifier;
    TodoProvider &m_todos;
    KanbanProvider *m_kanban = nullptr;
    QString m_dataFolder;
};
