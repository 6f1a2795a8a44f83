#pragma once

#include "models/todo.h"
#include "providers/focus_session_state.h"
#include "providers/todo_provider.h"
#include "screens/focus/rules/focus_screen.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The focus page's view of the store's focus session for one to-do. The countdown lives in
// the store; this only reads it and forwards the page's buttons. The to-do's title, tags and
// colour are those it had when the page opened.
class FocusPage : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(QString todoId READ todoId WRITE setTodoId NOTIFY todoIdChanged)

    Q_PROPERTY(QString todoTitle READ todoTitle NOTIFY todoChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY todoChanged)
    Q_PROPERTY(QColor todoColor READ todoColor NOTIFY todoChanged)
    Q_PROPERTY(QColor presetSelectedColor READ presetSelectedColor NOTIFY todoChanged)

    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY sessionChanged)
    Q_PROPERTY(QString accumulatedText READ accumulatedText NOTIFY sessionChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY sessionChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY sessionChanged)
    Q_PROPERTY(QString minutesFrameText READ minutesFrameText NOTIFY sessionChanged)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY sessionChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY sessionChanged)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY sessionChanged)
    Q_PROPERTY(QColor ringTrackColor READ ringTrackColor CONSTANT)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY sessionChanged)
    Q_PROPERTY(QColor mainButtonColor READ mainButtonColor NOTIFY sessionChanged)
    Q_PROPERTY(QString resetText READ resetText CONSTANT)
    Q_PROPERTY(QString endEarlyText READ endEarlyText CONSTANT)
    Q_PROPERTY(QColor endEarlyColor READ endEarlyColor CONSTANT)
    Q_PROPERTY(QString customMinutesTitle READ customMinutesTitle CONSTANT)
    Q_PROPERTY(QString customMinutesLabel READ customMinutesLabel CONSTANT)
    Q_PROPERTY(QString finishedTitle READ finishedTitle NOTIFY todoChanged)
    Q_PROPERTY(QString finishedText READ finishedText NOTIFY todoChanged)
    Q_PROPERTY(QString finishedBackText READ finishedBackText NOTIFY todoChanged)
    Q_PROPERTY(QString finishedContinueText READ finishedContinueText NOTIFY todoChanged)
    Q_PROPERTY(QColor finishedIconColor READ finishedIconColor CONSTANT)

public:
    explicit FocusPage(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

    QString todoId() const { return m_todoId; }
    void setTodoId(const QString &id);

    QString todoTitle() const { return m_todo.title; }
    QStringList tags() const { return m_todo.tags; }
    QColor todoColor() const;
    QColor presetSelectedColor() const;

    QString pageTitle() const;
    QString accumulatedText() const;
    bool isActive() const { return session().isActive; }
    int minutes() const;
    QString minutesFrameText() const;
    // One entry per preset chip: minutes and text. The chip of `minutes` is the selected one.
    QVariantList presets() const;
    QString remainingText() const;
    QString elapsedText() const;
    double ringProgress() const;
    QColor ringTrackColor() const;
    QString mainButtonText() const;
    QColor mainButtonColor() const;
    QString resetText() const;
    QString endEarlyText() const;
    QColor endEarlyColor() const;
    QString customMinutesTitle() const;
    QString customMinutesLabel() const;
    QString finishedTitle() const { return finishedDialog().title; }
    QString finishedText() const { return finishedDialog().text; }
    QString finishedBackText() const { return finishedDialog().backText; }
    QString finishedContinueText() const { return finishedDialog().continueText; }
    QColor finishedIconColor() const;

    // What opening the page does: prepares a session unless this to-do's is already there,
    // and takes over the store's completion listener.
    Q_INVOKABLE void openSession();
    Q_INVOKABLE void updateCustomMinutes(int minutes);
    // The custom minutes dialog: its starting text, and what "确定" does with the entry.
    Q_INVOKABLE QString customMinutesText() const;
    Q_INVOKABLE void applyCustomMinutes(const QString &text);
    Q_INVOKABLE void pressMainButton();
    Q_INVOKABLE void reset();
    // The early-end dialog's texts for the seconds counted right now.
    Q_INVOKABLE QVariantMap earlyEndDialog() const;
    Q_INVOKABLE void endEarly();
    // "继续专注" after a finished session: a new one of the to-do's planned length, not started.
    Q_INVOKABLE void startAnotherSession();

Q_SIGNALS:
    void todoIdChanged();
    void todoChanged();
    void sessionChanged();
    // The session ran out; the page decides whether it is on display to show it.
    void focusCompleted();

private:
    void takeTodo();
    int plannedMinutes() const;
    focus_screen::FinishedDialog finishedDialog() const;
    FocusSessionState session() const;
    const Todo *storedTodo() const;

    QPointer<TodoProvider> m_store;
    QString m_todoId;
    bool m_complete = false;
    Todo m_todo;
};
