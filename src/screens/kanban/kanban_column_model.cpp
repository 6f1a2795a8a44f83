/*
 * Keeps one row per board column in the store's order, each with a KanbanTaskModel child holding
 * that column's visible tasks. sync() rebuilds the rows on each store or day announcement, reusing
 * the task model of every column that stays and deleting those of columns that went. KeyedRows
 * then applies the difference, refreshing a row only when sameShownColumn fails or its task count
 * differs.
 */
#include "kanban_column_model.h"

#include "kanban_task_model.h"
#include "models/shown_text.h"
#include "models/todo_search.h"
#include "providers/kanban_provider.h"
#include "rules/board_rows.h"
#include "rules/kanban_colors.h"

#include <QColor>
#include <QSet>

KanbanColumnModel::KanbanColumnModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KanbanColumnModel::followStore(KanbanProvider &store)
{
    connect(&store, &KanbanProvider::changed, this, &KanbanColumnModel::sync);
    connect(&store, &KanbanProvider::dayChanged, this, &KanbanColumnModel::sync);
}

int KanbanColumnModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KanbanColumnModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const KanbanColumn &column = row.column;
    switch (role) {
    case ColumnIdRole:
        return column.id;
    case Qt::DisplayRole:
    case NameRole:
        return shown_text::bounded(column.name);
    case HasColorRole:
        return column.backgroundColor.has_value();
    case ColumnColorRole:
        return column.backgroundColor ? QColor::fromRgba(*column.backgroundColor) : QColor();
    case ColorIsDarkRole:
        return column.backgroundColor && kanban_colors::isColorDark(*column.backgroundColor);
    case TaskCountRole:
        return row.taskCount;
    case TasksRole:
        return QVariant::fromValue(row.tasks);
    default:
        return {};
    }
}

QHash<int, QByteArray> KanbanColumnModel::roleNames() const
{
    return {
        { ColumnIdRole, "columnId" },
        { NameRole, "name" },
        { HasColorRole, "hasColor" },
        { ColumnColorRole, "columnColor" },
        { ColorIsDarkRole, "colorIsDark" },
        { TaskCountRole, "taskCount" },
        { TasksRole, "tasks" },
    };
}

void KanbanColumnModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // Only the folded form reaches the task models; the typed text is kept for the property.
    m_foldedFilter = todo_search::foldedQuery(filter);
    for (const Row &row : m_rows.list())
        row.tasks->setFilter(m_foldedFilter);
    Q_EMIT filterChanged();
}

KanbanTaskModel *KanbanColumnModel::tasksOf(const QString &columnId) const
{
    for (const Row &row : m_rows.list()) {
        if (row.column.id == columnId)
            return row.tasks;
    }
    return nullptr;
}

void KanbanColumnModel::sync()
{
    if (!m_store)
        return;
    const QList<KanbanColumn> columns = m_store->columns();
    // Without a board every column gets an empty task list, since value() of a missing key returns
    // an empty list.
    const QHash<QString, QList<KanbanTask>> tasks = m_store->board()
        ? board_rows::visibleTasksByColumn(*m_store->board())
        : QHash<QString, QList<KanbanTask>>();
    const task_rows::LabelsById labels = task_rows::labelsById(m_store->labels());
    const QDate today = m_store->today();

    // A column that stays keeps its task model, so its cards keep their delegates.
    const QList<Row> before = m_rows.list();
    QHash<QString, KanbanTaskModel *> taskModels;
    for (const Row &row : before)
        taskModels.insert(row.column.id, row.tasks);
    QList<Row> rows;
    rows.reserve(columns.size());
    QSet<const KanbanTaskModel *> kept;
    for (const KanbanColumn &column : columns) {
        // take() removes the model from the map, so a second column with the same id would get a
        // fresh model.
        KanbanTaskModel *columnTasks = taskModels.take(column.id);
        if (!columnTasks) {
            columnTasks = new KanbanTaskModel(column.id, this);
            // A new model starts on the current filter; existing ones already received it through
            // setFilter().
            columnTasks->setFilter(m_foldedFilter);
        }
        columnTasks->sync(tasks.value(column.id), labels, today);
        kept.insert(columnTasks);
        // The count is read after the model's sync so it matches the tasks the model now holds.
        rows.append({ column, columnTasks->count(), columnTasks });
    }

    // A column whose tasks changed while its count, name and colour did not gets no row refresh
    // here; its own task model reports those changes.
    m_rows.sync(*this, std::move(rows), [](const Row &shown, const Row &next) {
        return board_rows::sameShownColumn(shown.column, next.column)
            && shown.taskCount == next.taskCount;
    });
    // A delegate may still hold the task model of a column that went.
    for (const Row &row : before) {
        if (!kept.contains(row.tasks))
            row.tasks->deleteLater();
    }
    // Sizes match when as many columns came as went, and the count then has nothing new to
    // announce.
    if (m_rows.size() != before.size())
        Q_EMIT countChanged();
}
