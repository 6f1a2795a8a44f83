#include "kanban.h"

#include "replace_if_given.h"

#include <algorithm>
#include <array>

namespace {

struct PriorityLook
{
    const char16_t *label;
    ColorValue color;
    const char *iconName;
};

constexpr std::array<PriorityLook, kTaskPriorityCount> kPriorityLooks { {
    { u"低", 0xFF94A3B8, "arrow-down" },
    { u"中", 0xFF3B82F6, "minus" },
    { u"高", 0xFFF59E0B, "arrow-up" },
    { u"紧急", 0xFFEF4444, "exclamation-thick" },
} };

const PriorityLook &lookOf(TaskPriority priority)
{
    return kPriorityLooks.at(size_t(priority));
}

} // namespace

QString priorityLabel(TaskPriority priority)
{
    return QString::fromUtf16(lookOf(priority).label);
}

ColorValue priorityColor(TaskPriority priority)
{
    return lookOf(priority).color;
}

QString priorityIconName(TaskPriority priority)
{
    return QString::fromLatin1(lookOf(priority).iconName);
}

QList<KanbanTask> KanbanBoard::archivedTasks() const
{
    QList<KanbanTask> archived;
    for (const KanbanTask &task : tasks) {
        if (task.isArchived)
            archived.append(task);
    }
    const auto archiveTime
        = [](const KanbanTask &task) { return task.archivedAt.value_or(task.updatedAt); };
    std::stable_sort(archived.begin(), archived.end(),
        [&](const KanbanTask &a, const KanbanTask &b) { return archiveTime(a) > archiveTime(b); });
    return archived;
}

QList<KanbanTask> KanbanBoard::getTasksForColumn(const QString &columnId) const
{
    QList<KanbanTask> shown;
    for (const KanbanTask &task : tasks) {
        if (task.columnId == columnId && !task.isArchived)
            shown.append(task);
    }
    std::stable_sort(shown.begin(), shown.end(),
        [](const KanbanTask &a, const KanbanTask &b) { return a.order < b.order; });
    return shown;
}

std::optional<TaskLabel> KanbanBoard::getLabelById(const QString &id) const
{
    for (const TaskLabel &label : labels) {
        if (label.id == id)
            return label;
    }
    return std::nullopt;
}

TaskLabel copyWith(const TaskLabel &label, const TaskLabelChanges &changes)
{
    TaskLabel copy = label;
    replaceIfGiven(copy.name, changes.name);
    replaceIfGiven(copy.colorValue, changes.colorValue);
    return copy;
}

KanbanColumn copyWith(const KanbanColumn &column, const KanbanColumnChanges &changes)
{
    KanbanColumn copy = column;
    replaceIfGiven(copy.name, changes.name);
    replaceIfGiven(copy.order, changes.order);
    if (changes.backgroundColor)
        copy.backgroundColor = changes.backgroundColor;
    return copy;
}

KanbanBoard copyWith(const KanbanBoard &board, std::optional<ColorValue> backgroundColor)
{
    KanbanBoard copy = board;
    if (backgroundColor)
        copy.backgroundColor = backgroundColor;
    return copy;
}

KanbanTask copyWith(const KanbanTask &task, const KanbanTaskChanges &c, const LocalDateTime &now)
{
    KanbanTask copy = task;
    replaceIfGiven(copy.columnId, c.columnId);
    replaceIfGiven(copy.title, c.title);
    replaceIfGiven(copy.description, c.description);
    replaceIfGiven(copy.priority, c.priority);
    replaceIfGiven(copy.labelIds, c.labelIds);
    replaceIfGiven(copy.order, c.order);
    copy.updatedAt = c.updatedAt.value_or(now);
    if (c.backgroundColor)
        copy.backgroundColor = c.backgroundColor;
    if (c.clearDueDate)
        copy.dueDate.reset();
    else if (c.dueDate)
        copy.dueDate = c.dueDate;
    if (c.clearArchive) {
        copy.isArchived = false;
        copy.archivedAt.reset();
        copy.archivedFromColumnId.reset();
    } else {
        replaceIfGiven(copy.isArchived, c.isArchived);
        if (c.archivedAt)
            copy.archivedAt = c.archivedAt;
        if (c.archivedFromColumnId)
            copy.archivedFromColumnId = c.archivedFromColumnId;
    }
    return copy;
}
