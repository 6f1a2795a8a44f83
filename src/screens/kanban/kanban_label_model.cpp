/*
 * Presents the board's labels to QML as a flat list model that follows a KanbanProvider. Each time
 * the store signals a change, sync() rebuilds one Row per stored label, in the store's order, with
 * a bounded display name and a packed colour. It hands the new list to the keyed row container
 * together with the model. countChanged fires only when the number of rows differs afterwards.
 * deleteQuestion() reads the store directly and does not use the rows.
 */
#include "kanban_label_model.h"

#include "models/shown_text.h"
#include "providers/kanban_provider.h"
#include "rules/kanban_texts.h"

#include <QColor>

KanbanLabelModel::KanbanLabelModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void KanbanLabelModel::followStore(KanbanProvider &store)
{
    // Every store change triggers a full rebuild in sync(). Unchanged rows are then left to the
    // row container.
    connect(&store, &KanbanProvider::changed, this, &KanbanLabelModel::sync);
}

int KanbanLabelModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children, so only the root reports rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KanbanLabelModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects out-of-range rows and child indexes, so at() only sees rows inside
    // m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case LabelIdRole:
        return row.key;
    // Display and NameRole share the stored name, so plain views and QML's `name` show the same
    // text.
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case LabelColorRole:
        // The colour is stored packed and turned into a QColor here with fromRgba, so its alpha is
        // kept.
        return QColor::fromRgba(row.color);
    default:
        return {};
    }
}

QHash<int, QByteArray> KanbanLabelModel::roleNames() const
{
    return {
        { LabelIdRole, "labelId" },
        { NameRole, "name" },
        { LabelColorRole, "labelColor" },
    };
}

void KanbanLabelModel::sync()
{
    // With no store linked there is nothing to follow. The current rows stay as they are.
    if (!m_store)
        return;
    QList<Row> rows;
    for (const TaskLabel &label : m_store->labels())
        rows.append({ label.id, shown_text::bounded(label.name), label.colorValue });
    // The size is compared before and after, so that a pure reorder or rename does not announce a
    // new count.
    const qsizetype countBefore = m_rows.size();
    m_rows.sync(*this, std::move(rows));
    if (m_rows.size() != countBefore)
        Q_EMIT countChanged();
}

QString KanbanLabelModel::deleteQuestion(const QString &labelId) const
{
    // A missing store and an unknown id both fall back to an empty name, so the question text is
    // still built.
    const std::optional<TaskLabel> label = m_store ? m_store->getLabelById(labelId) : std::nullopt;
    return kanban_texts::deleteLabelQuestion(label ? label->name : QString());
}
