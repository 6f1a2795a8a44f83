#include "kanban_column_model.h"

#include "kanban_task_model.h"
#include "models/shown_text.h"
#include "models/todo_search.h"
#include "providers/kanban_provider.h"
#include "rules/board_rows.h"
#include "rules/kanban_colors.h"
#include "rules/row_sync.h"

#include <QColor>
#include <QSet>

KanbanColumnModel::KanbanColumnModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KanbanColumnModel::componentComplete()
{
    m_complete = true;
    sync();
}

void KanbanColumnModel::setStore(KanbanProvider *store)
{
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &KanbanProvider::changed, this, &KanbanColumnModel::sync);
        connect(m_store, &KanbanProvider::dayChanged, this, &KanbanColumnModel::sync);
    }
    Q_EMIT storeChanged();
    if (m_complete)
        sync();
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
    m_foldedFilter = todo_search::foldedQuery(filter);
    for (const Row &row : std::as_const(m_rows))
        row.tasks->setFilter(m_foldedFilter);
    Q_EMIT filterChanged();
}

KanbanTaskModel *KanbanColumnModel::tasksOf(const QString &columnId) const
{
    for (const Row &row : m_rows) {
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
    const QHash<QString, QList<KanbanTask>> tasks = m_store->board()
        ? board_rows::visibleTasksByColumn(*m_store->board())
        : QHash<QString, QList<KanbanTask>>();
    const task_rows::LabelsById labels = task_rows::labelsById(m_store->labels());
    const QDate today = m_store->today();

    QStringList current;
    current.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        current.append(row.column.id);
    QStringList target;
    target.reserve(columns.size());
    for (const KanbanColumn &column : columns)
        target.append(column.id);

    const qsizetype countBefore = m_rows.size();
    // A column added here already holds its tasks; the pass below need not read them again.
    QSet<const KanbanTaskModel *> filledHere;
    for (const row_sync::Step &step : row_sync::steps(current, target)) {
        switch (step.kind) {
        case row_sync::Step::Kind::remove: {
            beginRemoveRows({}, int(step.from), int(step.from));
            // A delegate may still hold the task model while it goes.
            KanbanTaskModel *removed = m_rows.takeAt(step.from).tasks;
            endRemoveRows();
            removed->deleteLater();
            break;
        }
        case row_sync::Step::Kind::insert: {
            const KanbanColumn &column = columns.at(step.to);
            Row row { column, 0, new KanbanTaskModel(column.id, this) };
            row.tasks->setFilter(m_foldedFilter);
            row.tasks->sync(tasks.value(column.id), labels, today);
            row.taskCount = row.tasks->count();
            filledHere.insert(row.tasks);
            beginInsertRows({}, int(step.to), int(step.to));
            m_rows.insert(step.to, row);
            endInsertRows();
            break;
        }
        case row_sync::Step::Kind::move:
            beginMoveRows({}, int(step.from), int(step.from), {},
                int(step.to > step.from ? step.to + 1 : step.to));
            m_rows.move(step.from, step.to);
            endMoveRows();
            break;
        }
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        if (!filledHere.contains(row.tasks))
            row.tasks->sync(tasks.value(row.column.id), labels, today);
        const KanbanColumn &column = columns.at(i);
        const bool shownChanged = !board_rows::sameShownColumn(row.column, column)
            || row.taskCount != row.tasks->count();
        row.column = column;
        row.taskCount = row.tasks->count();
        if (shownChanged)
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
    if (m_rows.size() != countBefore)
        Q_EMIT countChanged();
}
