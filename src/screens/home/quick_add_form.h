#pragma once

#include "widgets/store_link.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class TodoProvider;

// The one thing the quick-add popup does: add a to-do for the store's selected day.
class QuickAddForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    // The swatch colours in their order; the first is selected when the popup opens.
    Q_PROPERTY(QVariantList colorChoices READ colorChoices CONSTANT)

public:
    explicit QuickAddForm(QObject *parent = nullptr);

    TodoProvider *store() const { return m_store; }
    void setStore(TodoProvider *store) { m_store.set(store); }
    QVariantList colorChoices() const;

    // Adds the to-do to the selected day and returns true, or returns false and adds nothing
    // when the title is blank.
    Q_INVOKABLE bool save(const QString &title, const QString &notes, int colorIndex);

Q_SIGNALS:
    void storeChanged();

private:
    StoreLink<QuickAddForm, TodoProvider> m_store { this,
        { .announce = &QuickAddForm::storeChanged } };
};
