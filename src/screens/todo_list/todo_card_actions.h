#pragma once

#include "widgets/store_link.h"

#include <QObject>
#include <QStringList>
#include <QTime>
#include <QtQml/qqmlregistration.h>

struct Todo;
class TodoProvider;

// What the to-do cards ask of the store, by the to-do's id: ticking it off for the selected
// day, its reminder time, and where its focus button leads.
class TodoCardActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)

public:
    explicit TodoCardActions(QObject *parent = nullptr);

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }

    Q_INVOKABLE void toggleForSelectedDay(const QString &todoId);

    // True when another to-do's session is running or paused and the user must confirm the
    // switch; false when the focus page can open at once.
    Q_INVOKABLE bool focusNeedsSwitchDialog(const QString &todoId) const;
    // The dialog's two lines about the session it would end, as they read at this moment.
    Q_INVOKABLE QStringList focusSwitchLines(const QString &todoId) const;

    // Where the reminder time picker starts.
    Q_INVOKABLE QTime reminderPickerStart(const QString &todoId) const;
    Q_INVOKABLE void setReminderTime(const QString &todoId, int hour, int minute);
    Q_INVOKABLE void setReminderFromNow(const QString &todoId, int minutes);
    Q_INVOKABLE void clearReminder(const QString &todoId);

Q_SIGNALS:
    void storeChanged();

private:
    const Todo *find(const QString &todoId) const;

    StoreLink<TodoCardActions, TodoProvider> m_store { this,
        { .announce = &TodoCardActions::storeChanged } };
};
