#pragma once

#include "kanban_dates.h"
#include "models/kanban.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariantList>

#include <optional>

// What a card and an archived card show of a task beyond its own fields: its labels as
// chips, its due date and its archive time as texts. A row is refreshed when any of it
// changes, so renaming a label, renaming a column or the day moving on refreshes exactly the
// rows that show it.
namespace task_rows {

// One label on a card: its name on its colour ("#AARRGGBB"), in white when the fill as drawn
// is dark. `selected` is the task dialog's choice.
struct LabelChip
{
    Q_GADGET
    Q_PROPERTY(QString labelId MEMBER labelId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(bool whiteText MEMBER whiteText)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString labelId;
    QString name;
    QString color;
    bool whiteText = false;
    bool selected = false;

    friend bool operator==(const LabelChip &, const LabelChip &) = default;
};

// The chips as QML reads them, one value each.
[[nodiscard]] QVariantList chipList(const QList<LabelChip> &chips);

using LabelsById = QHash<QString, TaskLabel>;
[[nodiscard]] LabelsById labelsById(const QList<TaskLabel> &labels);

// The chips of `labelIds` in their order; an id without a label has none. The chip is filled
// with the label's colour at `alpha` over `surface`, and its text is chosen for that fill.
[[nodiscard]] QList<LabelChip> labelChips(
    const QStringList &labelIds, const LabelsById &labels, double alpha, ColorValue surface);

struct TaskRow
{
    KanbanTask task;
    QList<LabelChip> labels;
    QString dueText;
    kanban_dates::DueState dueState = kanban_dates::DueState::Later;
};
[[nodiscard]] TaskRow taskRow(const KanbanTask &task, const LabelsById &labels, QDate today);
[[nodiscard]] bool sameShownRow(const TaskRow &a, const TaskRow &b);

// What an archived card shows; `key` is the task's id.
struct ArchivedRow
{
    QString key;
    QString title;
    QString description;
    TaskPriority priority = TaskPriority::medium;
    // The column it was archived from, when it still exists.
    std::optional<QString> columnName;
    // Empty without an archive time.
    QString archivedText;
    QList<LabelChip> labels;

    friend bool operator==(const ArchivedRow &, const ArchivedRow &) = default;
};
// The archive, newest first, as the archive panel shows it on `surface`.
[[nodiscard]] QList<ArchivedRow> archivedRows(
    const KanbanBoard &board, QDate today, ColorValue surface);

} // namespace task_rows
