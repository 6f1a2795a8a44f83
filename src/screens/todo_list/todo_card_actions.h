#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class TodoProvider;

// What a to-do card asks of the store, by the to-do's id: ticking it off for the selected
// day, its reminder time, and where its focus button leads.
class TodoCardActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TodoCardActions(TodoProvider &store, QObject *parent = nullptr);
    static TodoCardActions *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE void toggleForSelectedDay(const QString &todoId);

    // True when another to-do's session is running or paused and the user must confirm the
    // switch; false when the focus page can open at once.
    Q_INVOKABLE bool focusNeedsSwitchDialog(const QString &todoId) const;

    Q_INVOKABLE bool offersClearReminder(const QString &todoId) const;
    // {hour, minute} where the reminder time picker starts.
    Q_INVOKABLE QVariantMap reminderPickerStart(const QString &todoId) const;
    Q_INVOKABLE void setReminderTime(const QString &todoId, int hour, int minute);
    Q_INVOKABLE void setReminderFromNow(const QString &todoId, int minutes);
    Q_INVOKABLE void clearReminder(const QString &todoId);

private:
    TodoProvider &m_store;
};
