#pragma once

#include "models/reminder_line.h"
#include "models/todo.h"
#include "widgets/store_link.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TodoProvider;

// The states of the reminder line, as QML enums: ReminderLine.Imminent, ReminderLine.Passed …
namespace ReminderLineForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(reminder_line)
QML_NAMED_ELEMENT(ReminderLine)
} // namespace ReminderLineForeign

// The reminder line of one to-do's card. It reads the clock again once a second while it is
// shown, because its countdown moves with the clock rather than with the store.
class ReminderLineView : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString todoId READ todoId WRITE setTodoId NOTIFY todoIdChanged REQUIRED)
    // False while the card is out of sight (a list keeps cards it may reuse); the line then
    // stops reading the clock.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text NOTIFY lineChanged)
    Q_PROPERTY(reminder_line::State state READ state NOTIFY lineChanged)

public:
    static constexpr int kRefreshIntervalMs = 1000;

    explicit ReminderLineView(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    QString todoId() const { return m_todoId; }
    void setTodoId(const QString &todoId);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    QString text() const { return m_line.text; }
    reminder_line::State state() const { return m_line.state; }
    // Whether the line reads the clock once a second now.
    bool isRefreshing() const { return m_timer.isActive(); }

    // Reads the clock again; the line's timer calls it every second.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void storeChanged();
    void todoIdChanged();
    void shownChanged();
    void lineChanged();

private:
    void followStore(TodoProvider &store);
    void reloadTodo();
    void updateTimer();

    StoreLink<ReminderLineView, TodoProvider> m_store { this,
        { .announce = &ReminderLineView::storeChanged,
            .follow = &ReminderLineView::followStore,
            .resync = &ReminderLineView::reloadTodo } };
    QString m_todoId;
    bool m_shown = true;
    std::optional<Todo> m_todo; // as the store last held it, while it has a reminder time
    reminder_line::ReminderLine m_line;
    QTimer m_timer;
};
