#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class TodoProvider;

// What the quick-add popup shows and the one thing it does: add a to-do for the selected day.
class QuickAddForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString titleLabel READ titleLabel CONSTANT)
    Q_PROPERTY(QString titleHint READ titleHint CONSTANT)
    Q_PROPERTY(QString notesLabel READ notesLabel CONSTANT)
    Q_PROPERTY(QString notesHint READ notesHint CONSTANT)
    Q_PROPERTY(QString colorHeading READ colorHeading CONSTANT)
    Q_PROPERTY(QString moreOptionsText READ moreOptionsText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString addText READ addText CONSTANT)
    Q_PROPERTY(QString openButtonText READ openButtonText CONSTANT)
    // The swatch colours in their order; the first is selected when the popup opens.
    Q_PROPERTY(QVariantList colorChoices READ colorChoices CONSTANT)

public:
    explicit QuickAddForm(TodoProvider &store, QObject *parent = nullptr);
    static QuickAddForm *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString heading() const;
    QString titleLabel() const;
    QString titleHint() const;
    QString notesLabel() const;
    QString notesHint() const;
    QString colorHeading() const;
    QString moreOptionsText() const;
    QString cancelText() const;
    QString addText() const;
    QString openButtonText() const;
    QVariantList colorChoices() const;

    // Adds the to-do to the selected day and returns true, or returns false and adds nothing
    // when the title is blank.
    Q_INVOKABLE bool save(const QString &title, const QString &notes, int colorIndex);

private:
    TodoProvider &m_store;
};
