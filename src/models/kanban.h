#pragma once

#include "local_date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace boost::json {
class object;
class value;
} // namespace boost::json

// A colour as 32-bit ARGB, alpha in the top byte. Opaque colours exceed the signed 32-bit
// range, so it is unsigned everywhere it is held.
using ColorValue = quint32;

// The stored form of a priority is its position in this order.
enum class TaskPriority { low = 0, medium = 1, high = 2, urgent = 3 };
inline constexpr int kTaskPriorityCount = 4;

// How every Kanban view shows a priority: its text, its colour and its icon (a name of the
// app's icon font, Material Design Icons).
QString priorityLabel(TaskPriority priority);
ColorValue priorityColor(TaskPriority priority);
QString priorityIconName(TaskPriority priority);

struct TaskLabel
{
    QString id;
    QString name;
    ColorValue colorValue = 0;

    // Throws FormatError when a required value is missing or of the wrong kind.
    static TaskLabel fromJson(const boost::json::value &json);
    void toJson(boost::json::object &out) const;

    friend bool operator==(const TaskLabel &, const TaskLabel &) = default;
};

struct KanbanColumn
{
    QString id;
    QString name;
    // Sort key on the board, ascending; values need not be contiguous.
    int order = 0;
    std::optional<ColorValue> backgroundColor;

    static KanbanColumn fromJson(const boost::json::value &json);
    void toJson(boost::json::object &out) const;

    friend bool operator==(const KanbanColumn &, const KanbanColumn &) = default;
};

struct KanbanTask
{
    QString id;
    // An archived task keeps the column it was archived from.
    QString columnId;
    QString title;
    QString description;
    TaskPriority priority = TaskPriority::medium;
    // May name labels that no longer exist; views skip those.
    QStringList labelIds;
    // Sort key within the column, ascending; a new task takes 0 and goes on top.
    int order = 0;
    LocalDateTime createdAt;
    LocalDateTime updatedAt;
    std::optional<ColorValue> backgroundColor;
    std::optional<LocalDateTime> dueDate;
    bool isArchived = false;
    std::optional<LocalDateTime> archivedAt;
    std::optional<QString> archivedFromColumnId;

    static KanbanTask fromJson(const boost::json::value &json);
    void toJson(boost::json::object &out) const;

    friend bool operator==(const KanbanTask &, const KanbanTask &) = default;
};

// The one board: its lists hold every column, task (archived ones included) and label in
// the order they were added; display order comes from the `order` keys.
struct KanbanBoard
{
    QString id;
    QString name;
    QList<KanbanColumn> columns;
    QList<KanbanTask> tasks;
    QList<TaskLabel> labels;
    LocalDateTime createdAt;
    std::optional<ColorValue> backgroundColor;

    // Archived tasks, most recently archived first; a task without an archive time counts
    // from its last update.
    QList<KanbanTask> archivedTasks() const;
    // The tasks a column shows: not archived, by `order`.
    QList<KanbanTask> getTasksForColumn(const QString &columnId) const;
    std::optional<TaskLabel> getLabelById(const QString &id) const;

    static KanbanBoard fromJson(const boost::json::value &json);
    void toJson(boost::json::object &out) const;

    friend bool operator==(const KanbanBoard &, const KanbanBoard &) = default;
};

// Named-value changes for copyWith: an unset member keeps the copied record's value.
struct TaskLabelChanges
{
    std::optional<QString> name;
    std::optional<ColorValue> colorValue;
};

struct KanbanColumnChanges
{
    std::optional<QString> name;
    std::optional<int> order;
    std::optional<ColorValue> backgroundColor;
};

struct KanbanTaskChanges
{
    std::optional<QString> columnId;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<TaskPriority> priority;
    std::optional<QStringList> labelIds;
    std::optional<int> order;
    std::optional<LocalDateTime> updatedAt;
    std::optional<ColorValue> backgroundColor;
    std::optional<LocalDateTime> dueDate;
    bool clearDueDate = false;
    std::optional<bool> isArchived;
    std::optional<LocalDateTime> archivedAt;
    std::optional<QString> archivedFromColumnId;
    bool clearArchive = false;
};

// The id always stays. None of these can remove a colour: an unset colour keeps the old one.
TaskLabel copyWith(const TaskLabel &label, const TaskLabelChanges &changes);
KanbanColumn copyWith(const KanbanColumn &column, const KanbanColumnChanges &changes);
// The three lists are shared with the original, not copied.
KanbanBoard copyWith(const KanbanBoard &board, std::optional<ColorValue> backgroundColor);
// createdAt always stays. Every copy is a new version of the task, so updatedAt becomes the
// given value or else `now`. clearDueDate and clearArchive win over the values given with them.
KanbanTask copyWith(
    const KanbanTask &task, const KanbanTaskChanges &changes, const LocalDateTime &now);
