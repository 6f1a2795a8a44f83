#pragma once

#include "widgets/store_link.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ColorChooserModel;
class KanbanProvider;

// The column editor's state: the column's name as it opened and the colour chooser started
// on the column's colour. "保存" hands the trimmed name and the chooser's colour to the store.
class ColumnEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(QString columnId READ columnId NOTIFY columnChanged)
    Q_PROPERTY(QString name READ name NOTIFY columnChanged)
    Q_PROPERTY(ColorChooserModel *chooser READ chooser CONSTANT)

public:
    explicit ColumnEditor(QObject *parent = nullptr);

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    QString columnId() const { return m_columnId; }
    QString name() const { return m_name; }
    ColorChooserModel *chooser() const { return m_chooser; }

    // Starts on the column as the store holds it now.
    Q_INVOKABLE void edit(const QString &columnId);
    // False, changing nothing, when the name is blank.
    Q_INVOKABLE bool save(const QString &typedName);

Q_SIGNALS:
    void storeChanged();
    void columnChanged();

private:
    StoreLink<ColumnEditor, KanbanProvider> m_store { this,
        { .announce = &ColumnEditor::storeChanged } };
    QString m_columnId;
    QString m_name;
    ColorChooserModel *m_chooser;
};
