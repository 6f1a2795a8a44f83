/*
 * Loads one column of the store's board into an editable name and a colour chooser, and writes the
 * typed name and chosen colour back through the store. save() writes to whichever column id the
 * last edit() recorded.
 */
#include "column_editor.h"

#include "color_chooser_model.h"
#include "providers/kanban_provider.h"
#include "rules/board_actions.h"

ColumnEditor::ColumnEditor(QObject *parent)
    : QObject(parent)
    , m_chooser(new ColorChooserModel(this))
{
    m_chooser->start(kanban_colors::columnPalette(), std::nullopt);
}

void ColumnEditor::edit(const QString &columnId)
{
    // Stays empty with no store, no board or no column of that id; the editor then opens with an
    // empty name and no colour but still keeps the id.
    std::optional<KanbanColumn> column;
    if (m_store && m_store->board()) {
        for (const KanbanColumn &candidate : m_store->board()->columns) {
            if (candidate.id == columnId) {
                column = candidate;
                break;
            }
        }
    }
    m_columnId = columnId;
    m_name = column ? column->name : QString();
    m_chooser->start(
        kanban_colors::columnPalette(), column ? column->backgroundColor : std::nullopt);
    Q_EMIT columnChanged();
}

bool ColumnEditor::save(const QString &typedName)
{
    const auto edit = board_actions::columnEdit(typedName, m_chooser->state());
    // Nothing reaches the store when columnEdit returns no edit.
    if (!edit)
        return false;
    if (m_store)
        m_store->updateColumn(m_columnId, edit->name, edit->color);
    return true;
}
