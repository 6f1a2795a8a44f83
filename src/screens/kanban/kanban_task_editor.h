#pragma once

#include "rules/task_form.h"
#include "widgets/store_link.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ColorChooserModel;
class KanbanProvider;

// The task dialog's state in its three modes: create (a new task for a column), edit (a task
// replaced in place) and copy (a new task filled from another). The store sees nothing until
// save(); the page deletes the task.
class KanbanTaskEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KanbanProvider *store READ store WRITE setStore NOTIFY storeChanged REQUIRED)
    // What the selected label chips' tints are drawn over.
    Q_PROPERTY(QColor surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY taskChanged)
    // The task being edited; empty when creating or copying.
    Q_PROPERTY(QString taskId READ taskId NOTIFY taskChanged)
    // The starting texts of the title and description fields.
    Q_PROPERTY(QString title READ title NOTIFY taskChanged)
    Q_PROPERTY(QString description READ description NOTIFY taskChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY formChanged)
    // The board's labels as chips, `selected` when the task carries them.
    Q_PROPERTY(QVariantList labelChoices READ labelChoices NOTIFY labelsChanged)
    Q_PROPERTY(bool hasDueDate READ hasDueDate NOTIFY formChanged)
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY formChanged)
    // yyyy-MM-dd: the due date, or today when there is none, where the picker opens.
    Q_PROPERTY(QString pickerDate READ pickerDate NOTIFY formChanged)
    Q_PROPERTY(QString pickerFirst READ pickerFirst NOTIFY formChanged)
    Q_PROPERTY(QString pickerLast READ pickerLast NOTIFY formChanged)
    Q_PROPERTY(ColorChooserModel *chooser READ chooser CONSTANT)

public:
    explicit KanbanTaskEditor(QObject *parent = nullptr);

    KanbanProvider *store() const { return m_store; }
    void setStore(KanbanProvider *store) { m_store.set(store); }
    QColor surface() const { return m_surface; }
    void setSurface(const QColor &surface);
    bool isEditing() const { return task_form::isEditing(m_state.mode); }
    QString taskId() const;
    QString title() const;
    QString description() const;
    int priority() const { return int(m_state.priority); }
    void setPriority(int priority);
    QVariantList labelChoices() const;
    bool hasDueDate() const { return m_state.dueDate.has_value(); }
    QString dueDateText() const;
    QString pickerDate() const;
    QString pickerFirst() const;
    QString pickerLast() const;
    ColorChooserModel *chooser() const { return m_chooser; }

    // Each starts the dialog on the tasks as the store holds them now; an unknown task id
    // leaves no task to edit or copy.
    Q_INVOKABLE void create(const QString &columnId);
    Q_INVOKABLE void edit(const QString &columnId, const QString &taskId);
    Q_INVOKABLE void copy(const QString &columnId, const QString &taskId);

    Q_INVOKABLE void toggleLabel(const QString &labelId);
    // A day picked as yyyy-MM-dd, due at its local midnight.
    Q_INVOKABLE void setDueDate(const QString &isoDate);
    Q_INVOKABLE void clearDueDate();
    // False, changing nothing, when the title is blank.
    Q_INVOKABLE bool save(const QString &typedTitle, const QString &typedDescription);

Q_SIGNALS:
    void storeChanged();
    void surfaceChanged();
    void taskChanged();
    void formChanged();
    void labelsChanged();

private:
    void followStore(KanbanProvider &store);
    std::optional<KanbanTask> taskOf(const QString &taskId) const;
    void begin(task_form::State state);
    QDate today() const;
    void followLabels();

    StoreLink<KanbanTaskEditor, KanbanProvider> m_store { this,
        { .announce = &KanbanTaskEditor::storeChanged,
            .follow = &KanbanTaskEditor::followStore,
            .resync = &KanbanTaskEditor::followLabels } };
    QColor m_surface = Qt::white;
    task_form::State m_state;
    // The board's labels as last shown, so that other changes to the board rebuild nothing.
    QList<TaskLabel> m_labels;
    ColorChooserModel *m_chooser;
};
