/*
 * Turns board data into what cards show. labelsById indexes a board's labels once so that
 * labelChips can look up each id. taskRow builds a live card's chips and due texts, and
 * archivedRows builds every archived card with its column name and archive text. sameShownRow
 * compares exactly the shown parts, so a caller can tell which cards need refreshing.
 */
#include "task_rows.h"

#include "board_rows.h"
#include "kanban_colors.h"
#include "models/shown_text.h"

namespace task_rows {
namespace {

// The archived card fills its chips with the label colour at 20 %.
constexpr double kArchivedChipAlpha = 0.2;

QString colorText(ColorValue color)
{
    // Zero-padded to eight lower-case hex digits, so 0xFF2080C0 gives "#ff2080c0" and 0x0AFFFFFF
    // keeps its leading zero as "#0affffff".
    return QStringLiteral("#%1").arg(color, 8, 16, QLatin1Char('0'));
}

} // namespace

QVariantList chipList(const QList<LabelChip> &chips)
{
    QVariantList list;
    list.reserve(chips.size());
    for (const LabelChip &chip : chips)
        list.append(QVariant::fromValue(chip));
    return list;
}

LabelsById labelsById(const QList<TaskLabel> &labels)
{
    LabelsById byId;
    byId.reserve(labels.size());
    for (const TaskLabel &label : labels)
        byId.insert(label.id, label);
    return byId;
}

QList<LabelChip> labelChips(
    const QStringList &labelIds, const LabelsById &labels, double alpha, ColorValue surface)
{
    QList<LabelChip> chips;
    for (const QString &id : labelIds) {
        // An id whose label no longer exists yields no chip, so a card can show fewer chips than
        // the task has ids.
        const auto found = labels.constFind(id);
        if (found == labels.cend())
            continue;
        chips.append({ .labelId = id,
            .name = shown_text::bounded(found->name),
            .color = colorText(found->colorValue),
            .whiteText = kanban_colors::isTintDark(found->colorValue, alpha, surface) });
    }
    return chips;
}

TaskRow taskRow(const KanbanTask &task, const LabelsById &labels, QDate today)
{
    TaskRow row { .task = task };
    if (!task.labelIds.isEmpty())
        row.labels = labelChips(task.labelIds, labels, 1.0, 0xFFFFFFFF);
    if (task.dueDate) {
        // Both come from the date part alone and depend on today, so a new day can change them and
        // sameShownRow then reports the row as changed.
        row.dueText = kanban_dates::dueDateText(today, task.dueDate->date());
        row.dueState = kanban_dates::dueState(today, task.dueDate->date());
    }
    return row;
}

bool sameShownRow(const TaskRow &a, const TaskRow &b)
{
    return board_rows::sameShownTask(a.task, b.task) && a.labels == b.labels
        && a.dueText == b.dueText && a.dueState == b.dueState;
}

QList<ArchivedRow> archivedRows(const KanbanBoard &board, QDate today, ColorValue surface)
{
    const LabelsById labels = labelsById(board.labels);
    QHash<QString, QString> columnNames;
    for (const KanbanColumn &column : board.columns)
        columnNames.insert(column.id, shown_text::bounded(column.name));
    QList<ArchivedRow> rows;
    for (const KanbanTask &task : board.archivedTasks()) {
        ArchivedRow row { .key = task.id,
            .title = shown_text::bounded(task.title),
            .description = shown_text::bounded(task.description),
            .priority = task.priority };
        // A task archived without a recorded source column falls back to its own column; when
        // neither is a current column, columnName stays empty.
        const QString from = task.archivedFromColumnId.value_or(task.columnId);
        if (const auto name = columnNames.constFind(from); name != columnNames.cend())
            row.columnName = *name;
        if (task.archivedAt)
            row.archivedText = kanban_dates::archiveDateText(today, *task.archivedAt);
        row.labels = labelChips(task.labelIds, labels, kArchivedChipAlpha, surface);
        rows.append(row);
    }
    return rows;
}

} // namespace task_rows
