/*
 * Keeps one column's tasks as display rows for QML. sync() turns each task into a
 * task_rows::TaskRow, using the board's labels and today's date. It hands the rows to a container
 * keyed by task id, together with sameShownRow for deciding which rows count as changed. The
 * filter is not stored in the rows: the dimmed role is worked out from m_filter each time it is
 * read, and setFilter announces only the rows whose result flips.
 */
#include "kanban_task_model.h"

#include "kanban_card.h"
#include "models/shown_text.h"
#include "rules/card_filter.h"

#include <utility>

KanbanTaskModel::KanbanTaskModel(QString columnId, QObject *parent)
    : QAbstractListModel(parent)
    , m_columnId(std::move(columnId))
{
}

int KanbanTaskModel::rowCount(const QModelIndex &parent) const
{
    // A flat list, so any valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KanbanTaskModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const task_rows::TaskRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Plain views get the title bounded the same way as other shown text.
        return shown_text::bounded(row.task.title);
    case CardRole:
        // The whole row is wrapped as one KanbanCard value, so a delegate reads a single role.
        return QVariant::fromValue(KanbanCard::of(row));
    case DimmedRole:
        // Worked out on each read from the current filter, so a new filter needs no rebuild.
        return card_filter::dimmed(row, m_filter);
    default:
        return {};
    }
}

QHash<int, QByteArray> KanbanTaskModel::roleNames() const
{
    return {
        { CardRole, "card" },
        { DimmedRole, "dimmed" },
    };
}

void KanbanTaskModel::sync(
    const QList<KanbanTask> &tasks, const task_rows::LabelsById &labels, QDate today)
{
    QList<task_rows::TaskRow> rows;
    // One row per task is built, so space is reserved up front.
    rows.reserve(tasks.size());
    for (const KanbanTask &task : tasks)
        rows.append(task_rows::taskRow(task, labels, today));
    const qsizetype countBefore = m_rows.size();
    // sameShownRow decides whether a kept row counts as changed, so fields that are not shown do
    // not cause a refresh.
    m_rows.sync(*this, std::move(rows), task_rows::sameShownRow);
    if (m_rows.size() != countBefore)
        Q_EMIT countChanged();
}

void KanbanTaskModel::setFilter(const QString &foldedQuery)
{
    if (foldedQuery == m_filter)
        return;
    // The old query is kept so that each row's dimming can be compared before and after the
    // change.
    const QString before = std::exchange(m_filter, foldedQuery);
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        const QString text = card_filter::searchText(m_rows.at(row));
        // Only rows whose dimming flips emit dataChanged, and only for DimmedRole.
        if (card_filter::dimmed(text, before) != card_filter::dimmed(text, m_filter))
            Q_EMIT dataChanged(index(int(row)), index(int(row)), { DimmedRole });
    }
}
