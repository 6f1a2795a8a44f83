#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class TodoProvider;

// The texts and colours of the to-do list and its cards that depend on the clock or the
// focus session, read again by the cards whenever they refresh.
class TodoCardTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString emptyListTitle READ emptyListTitle CONSTANT)
    Q_PROPERTY(QString emptyListHint READ emptyListHint CONSTANT)
    Q_PROPERTY(QString editMenuText READ editMenuText CONSTANT)
    Q_PROPERTY(QString deleteMenuText READ deleteMenuText CONSTANT)
    Q_PROPERTY(QString deleteConfirmTitle READ deleteConfirmTitle CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QColor deleteColor READ deleteColor CONSTANT)
    Q_PROPERTY(QColor idleIconColor READ idleIconColor CONSTANT)
    Q_PROPERTY(QString reminderButtonTooltip READ reminderButtonTooltip CONSTANT)
    Q_PROPERTY(QString reminderSheetTitle READ reminderSheetTitle CONSTANT)
    Q_PROPERTY(QString pickReminderTimeText READ pickReminderTimeText CONSTANT)
    Q_PROPERTY(QString clearReminderText READ clearReminderText CONSTANT)
    // [{label, minutes}] of the reminder sheet's presets, in their order.
    Q_PROPERTY(QVariantList reminderPresets READ reminderPresets CONSTANT)

public:
    explicit TodoCardTexts(TodoProvider &store, QObject *parent = nullptr);
    static TodoCardTexts *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString emptyListTitle() const;
    QString emptyListHint() const;
    QString editMenuText() const;
    QString deleteMenuText() const;
    QString deleteConfirmTitle() const;
    QString cancelText() const;
    QColor deleteColor() const;
    QColor idleIconColor() const;
    QString reminderButtonTooltip() const;
    QString reminderSheetTitle() const;
    QString pickReminderTimeText() const;
    QString clearReminderText() const;
    QVariantList reminderPresets() const;

    Q_INVOKABLE QString deleteConfirmText(const QString &title) const;
    // {text, color} of the to-do's reminder line at this moment; empty without a reminder.
    Q_INVOKABLE QVariantMap reminderLine(const QString &todoId) const;
    // {running, stateText, background, remainingText, elapsedText} of the focus session now.
    Q_INVOKABLE QVariantMap focusBanner() const;
    // {title, currentTaskLine, elapsedLine, explanation, cancelText, confirmText,
    // confirmColor}, taken when the dialog opens.
    Q_INVOKABLE QVariantMap focusSwitchDialog(const QString &cardTodoId) const;

private:
    TodoProvider &m_store;
};
