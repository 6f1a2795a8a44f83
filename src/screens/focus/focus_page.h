#pragma once

#include "models/focus_session_state.h"
#include "models/shown_text.h"
#include "models/todo.h"
#include "widgets/store_link.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// The focus page's view of the store's focus session for one to-do. The countdown lives in
// the store; this only reads it and forwards the page's buttons. It follows the store's focus
// session and, for the focused time saved into the to-do, its to-do list. The to-do's title,
// tags and colour are those it had when the page opened.
class FocusPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString todoId READ todoId WRITE setTodoId NOTIFY todoIdChanged)

    Q_PROPERTY(QString todoTitle READ todoTitle NOTIFY todoChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY todoChanged)
    Q_PROPERTY(QColor todoColor READ todoColor NOTIFY todoChanged)
    Q_PROPERTY(QString finishedText READ finishedText NOTIFY todoChanged)

    Q_PROPERTY(bool isRunning READ isRunning NOTIFY sessionChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY sessionChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY sessionChanged)
    Q_PROPERTY(QString minutesFrameText READ minutesFrameText NOTIFY sessionChanged)
    Q_PROPERTY(QList<int> presets READ presets CONSTANT)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY sessionChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY sessionChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY sessionChanged)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY sessionChanged)
    Q_PROPERTY(QString accumulatedText READ accumulatedText NOTIFY accumulatedChanged)

public:
    explicit FocusPage(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { m_store.complete(); }

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    QString todoId() const { return m_todoId; }
    void setTodoId(const QString &id);

    QString todoTitle() const { return shown_text::bounded(m_todo.title); }
    QStringList tags() const { return shown_text::bounded(m_todo.tags); }
    QColor todoColor() const;
    QString finishedText() const;

    bool isRunning() const { return session().isRunning; }
    bool isActive() const { return session().isActive; }
    int minutes() const;
    QString minutesFrameText() const;
    // The minutes of the preset chips; the chip of `minutes` is the selected one.
    QList<int> presets() const;
    QString remainingText() const;
    int elapsedSeconds() const { return session().elapsedSeconds; }
    QString elapsedText() const;
    double ringProgress() const;
    QString accumulatedText() const;

    // What opening the page does: prepares a session unless this to-do's is already there,
    // and takes over the store's completion listener.
    Q_INVOKABLE void openSession();
    Q_INVOKABLE QString presetChipText(int minutes) const;
    Q_INVOKABLE void updateCustomMinutes(int minutes);
    // The custom minutes dialog: its starting text, and what "确定" does with the entry.
    Q_INVOKABLE QString customMinutesText() const;
    Q_INVOKABLE void applyCustomMinutes(const QString &text);
    // Pauses a running countdown; otherwise starts or continues it.
    Q_INVOKABLE void pressMainButton();
    Q_INVOKABLE void reset();
    // The early-end dialog's line and the message after ending, for the seconds counted when
    // the dialog opened.
    Q_INVOKABLE QString earlyEndElapsedLine(int elapsedSeconds) const;
    Q_INVOKABLE QString earlyEndSavedMessage(int elapsedSeconds) const;
    Q_INVOKABLE void endEarly();
    // "继续专注" after a finished session: a new one of the to-do's planned length, not started.
    Q_INVOKABLE void startAnotherSession();

Q_SIGNALS:
    void storeChanged();
    void todoIdChanged();
    void todoChanged();
    void sessionChanged();
    void accumulatedChanged();
    // The session ran out; the page decides whether it is on display to show it.
    void focusCompleted();

private:
    void followStore(TodoProvider &store);
    void takeTodo();
    int plannedMinutes() const;
    FocusSessionState session() const;
    const Todo *storedTodo() const;

    StoreLink<FocusPage, TodoProvider> m_store { this,
        { .announce = &FocusPage::storeChanged,
            .follow = &FocusPage::followStore,
            .resync = &FocusPage::takeTodo } };
    QString m_todoId;
    Todo m_todo;
};
