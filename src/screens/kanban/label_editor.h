#pragma once

#include "widgets/store_link.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ColorChooserModel;
class KanbanProvider;

// The label editor's state: the label's name as it opened and the chooser on the label
// palette. "保存" adds the label, or changes the one being edited.
class LabelEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    Q_PROPERTY(bool isNew READ isNew NOTIFY labelChanged)
    Q_PROPERTY(QString name READ name NOTIFY labelChanged)
    Q_PROPERTY(ColorChooserModel *chooser READ chooser CONSTANT)

public:
    explicit LabelEditor(QObject *parent = nullptr);

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    bool isNew() const { return m_labelId.isEmpty(); }
    QString name() const { return m_name; }
    ColorChooserModel *chooser() const { return m_chooser; }

    // Starts on the label as the store holds it now; an empty or unknown id starts a new one.
    Q_INVOKABLE void edit(const QString &labelId);
    // The tint of the slider of that colour name (label_form::SliderTint).
    Q_INVOKABLE int sliderTint(const QString &name) const;
    // False, changing nothing, when the name is blank.
    Q_INVOKABLE bool save(const QString &typedName);

Q_SIGNALS:
    void storeChanged();
    void labelChanged();

private:
    StoreLink<LabelEditor, KanbanProvider> m_store { this,
        { .announce = &LabelEditor::storeChanged } };
    QString m_labelId;
    QString m_name;
    ColorChooserModel *m_chooser;
};
