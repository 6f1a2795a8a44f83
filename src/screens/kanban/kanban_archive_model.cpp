/*
 * Presents the archived tasks of the store's board as a QML list model, rebuilt from
 * task_rows::archivedRows on each store change, day change or surface change. KeyedRows matches
 * the old and new rows by key, and countChanged is emitted separately. restore() and
 * deleteQuestion() look titles up among the rows shown, not in the store.
 */
#include "kanban_archive_model.h"

#include "providers/kanban_provider.h"
#include "rules/kanban_texts.h"

KanbanArchiveModel::KanbanArchiveModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KanbanArchiveModel::followStore(KanbanProvider &store)
{
    connect(&store, &KanbanProvider::changed, this, &KanbanArchiveModel::sync);
    connect(&store, &KanbanProvider::dayChanged, this, &KanbanArchiveModel::sync);
}

void KanbanArchiveModel::setSurface(const QColor &surface)
{
    if (surface == m_surface)
        return;
    m_surface = surface;
    Q_EMIT surfaceChanged();
    // A surface set while the owning QML component is still being built only records the colour;
    // no sync runs before the owner is complete.
    if (m_store.ownerComplete())
        sync();
}

int KanbanArchiveModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KanbanArchiveModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const task_rows::ArchivedRow &row = m_rows.at(index.row());
    switch (role) {
    case TaskIdRole:
        return row.key;
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case DescriptionRole:
        return row.description;
    case PriorityRole:
        return int(row.priority);
    case ColumnTextRole:
        // A row without a column name shows empty text rather than a phrase.
        return row.columnName ? kanban_texts::fromColumnText(*row.columnName) : QString();
    case ArchivedTextRole:
        return row.archivedText.isEmpty() ? QString()
                                          : kanban_texts::archivedAtText(row.archivedText);
    case LabelsRole:
        return task_rows::chipList(row.labels);
    default:
        return {};
    }
}

QHash<int, QByteArray> KanbanArchiveModel::roleNames() const
{
    return {
        { TaskIdRole, "taskId" },
        { TitleRole, "title" },
        { DescriptionRole, "description" },
        { PriorityRole, "priority" },
        { ColumnTextRole, "columnText" },
        { ArchivedTextRole, "archivedText" },
        { LabelsRole, "labels" },
    };
}

void KanbanArchiveModel::sync()
{
    if (!m_store)
        return;
    // Sizes are compared before and after so countChanged fires only when the number of rows
    // differs.
    const qsizetype countBefore = m_rows.size();
    m_rows.sync(*this,
        m_store->board()
            ? task_rows::archivedRows(*m_store->board(), m_store->today(), m_surface.rgba())
            : QList<task_rows::ArchivedRow>());
    if (m_rows.size() != countBefore)
        Q_EMIT countChanged();
}

std::optional<QString> KanbanArchiveModel::titleOf(const QString &taskId) const
{
    for (const task_rows::ArchivedRow &row : m_rows.list()) {
        if (row.key == taskId)
            return row.title;
    }
    return std::nullopt;
}

QString KanbanArchiveModel::restore(const QString &taskId)
{
    const std::optional<QString> title = titleOf(taskId);
    // An id not among the shown rows, or no store, returns an empty string and leaves the store
    // alone.
    if (!m_store || !title)
        return {};
    m_store->unarchiveTask(taskId);
    return kanban_texts::restoredMessage(*title);
}

QString KanbanArchiveModel::deleteQuestion(const QString &taskId) const
{
    return kanban_texts::deleteArchivedQuestion(titleOf(taskId).value_or(QString()));
}
