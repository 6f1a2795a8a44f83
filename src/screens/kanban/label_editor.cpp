/*
 * Holds the state of the label dialog, which either creates a new label or edits a stored one.
 * Which of the two it is depends only on m_labelId. edit() loads the label from the store and
 * restarts the chooser on it. save() checks the typed name and the chooser's colour through
 * label_form, then adds the label or updates the one being edited.
 */
#include "label_editor.h"

#include "color_chooser_model.h"
#include "providers/kanban_provider.h"
#include "rules/label_form.h"

LabelEditor::LabelEditor(QObject *parent)
    : QObject(parent)
    , m_chooser(new ColorChooserModel(this))
{
    // The chooser starts as it would for a new label, before any store is linked.
    m_chooser->start(label_form::start(std::nullopt));
}

void LabelEditor::edit(const QString &labelId)
{
    const std::optional<TaskLabel> label
        = m_store && !labelId.isEmpty() ? m_store->getLabelById(labelId) : std::nullopt;
    // An unknown id also clears m_labelId, which makes isNew true and sends the save to addLabel.
    m_labelId = label ? label->id : QString();
    m_name = label ? label->name : QString();
    m_chooser->start(label_form::start(label));
    Q_EMIT labelChanged();
}

int LabelEditor::sliderTint(const QString &name) const
{
    return int(label_form::sliderTint(name));
}

bool LabelEditor::save(const QString &typedName)
{
    const std::optional<label_form::LabelEdit> edit
        = label_form::labelEdit(typedName, m_chooser->state());
    if (!edit)
        return false;
    // A valid name returns true even when no store is linked.
    if (!m_store)
        return true;
    if (m_labelId.isEmpty())
        m_store->addLabel(edit->name, edit->color);
    else
        m_store->updateLabel(m_labelId, edit->name, edit->color);
    return true;
}
