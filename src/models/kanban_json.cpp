#include "kanban.h"

#include "json_fields.h"

#include <QHash>

using namespace json_fields;

namespace {

constexpr qint64 kLargestColor = 0xFFFFFFFF;

const boost::json::object &asObject(const boost::json::value &json, std::string_view what)
{
    if (!json.is_object())
        fail(what, "expected an object");
    return json.get_object();
}

// A value outside the 32-bit range is no colour; reading it as one would change the user's
// file on the next write, so the read fails instead.
ColorValue colorIn(qint64 value, std::string_view key)
{
    if (value < 0 || value > kLargestColor)
        fail(key, "colour out of range");
    return ColorValue(value);
}

std::optional<ColorValue> optionalColor(const boost::json::object &object, std::string_view key)
{
    if (const std::optional<qint64> value = optionalInt64(object, key))
        return colorIn(*value, key);
    return std::nullopt;
}

TaskPriority readPriority(const boost::json::object &object)
{
    const int index = optionalInt(object, "priority").value_or(int(TaskPriority::medium));
    if (index < 0 || index >= kTaskPriorityCount)
        fail("priority", "index out of range");
    return TaskPriority(index);
}

template <typename Record>
QList<Record> recordList(const boost::json::object &object, std::string_view key)
{
    QList<Record> records;
    if (const boost::json::value *value = find(object, key)) {
        if (!value->is_array())
            fail(key, "expected an array");
        const boost::json::array &array = value->get_array();
        records.reserve(qsizetype(array.size()));
        for (const boost::json::value &element : array)
            records.append(Record::fromJson(element));
    }
    return records;
}

template <typename Record> boost::json::array recordArray(const QList<Record> &records)
{
    boost::json::array array;
    array.reserve(size_t(records.size()));
    for (const Record &record : records)
        record.toJson(array.emplace_back(boost::json::object()).as_object());
    return array;
}

boost::json::string dateTimeJson(const LocalDateTime &moment)
{
    return json_fields::toJson(moment.toIsoString());
}

// Each task of a column holds that column's own id text. A drop compares every task's column
// with two columns, and a shared text is told equal without reading it.
void shareColumnIds(KanbanBoard &board)
{
    QHash<QString, QString> ids;
    for (const KanbanColumn &column : std::as_const(board.columns))
        ids.insert(column.id, column.id);
    for (KanbanTask &task : board.tasks) {
        if (const auto found = ids.constFind(task.columnId); found != ids.cend())
            task.columnId = *found;
    }
}

} // namespace

TaskLabel TaskLabel::fromJson(const boost::json::value &json)
{
    const boost::json::object &object = asObject(json, "label");
    TaskLabel label;
    label.id = requireString(object, "id");
    label.name = requireString(object, "name");
    label.colorValue = colorIn(requireInt64(object, "colorValue"), "colorValue");
    return label;
}

void TaskLabel::toJson(boost::json::object &out) const
{
    out.reserve(3);
    out.emplace("id", json_fields::toJson(id));
    out.emplace("name", json_fields::toJson(name));
    out.emplace("colorValue", colorValue);
}

KanbanColumn KanbanColumn::fromJson(const boost::json::value &json)
{
    const boost::json::object &object = asObject(json, "column");
    KanbanColumn column;
    column.id = requireString(object, "id");
    column.name = requireString(object, "name");
    column.order = optionalInt(object, "order").value_or(0);
    column.backgroundColor = optionalColor(object, "backgroundColor");
    return column;
}

void KanbanColumn::toJson(boost::json::object &out) const
{
    out.reserve(4);
    out.emplace("id", json_fields::toJson(id));
    out.emplace("name", json_fields::toJson(name));
    out.emplace("order", order);
    if (backgroundColor)
        out.emplace("backgroundColor", *backgroundColor);
}

KanbanTask KanbanTask::fromJson(const boost::json::value &json)
{
    const boost::json::object &object = asObject(json, "task");
    KanbanTask task;
    task.id = requireString(object, "id");
    task.columnId = requireString(object, "columnId");
    task.title = requireString(object, "title");
    task.description = optionalString(object, "description").value_or(QString());
    task.priority = readPriority(object);
    task.labelIds = stringList(object, "labelIds");
    task.order = optionalInt(object, "order").value_or(0);
    task.createdAt = requireDateTime(object, "createdAt");
    task.updatedAt = requireDateTime(object, "updatedAt");
    task.backgroundColor = optionalColor(object, "backgroundColor");
    task.dueDate = optionalDateTime(object, "dueDate");
    task.isArchived = optionalBool(object, "isArchived").value_or(false);
    task.archivedAt = optionalDateTime(object, "archivedAt");
    task.archivedFromColumnId = optionalString(object, "archivedFromColumnId");
    return task;
}

void KanbanTask::toJson(boost::json::object &out) const
{
    out.reserve(14);
    out.emplace("id", json_fields::toJson(id));
    out.emplace("columnId", json_fields::toJson(columnId));
    out.emplace("title", json_fields::toJson(title));
    out.emplace("description", json_fields::toJson(description));
    out.emplace("priority", int(priority));
    out.emplace("labelIds", json_fields::toJson(labelIds));
    out.emplace("order", order);
    out.emplace("createdAt", dateTimeJson(createdAt));
    out.emplace("updatedAt", dateTimeJson(updatedAt));
    if (backgroundColor)
        out.emplace("backgroundColor", *backgroundColor);
    if (dueDate)
        out.emplace("dueDate", dateTimeJson(*dueDate));
    out.emplace("isArchived", isArchived);
    if (archivedAt)
        out.emplace("archivedAt", dateTimeJson(*archivedAt));
    if (archivedFromColumnId)
        out.emplace("archivedFromColumnId", json_fields::toJson(*archivedFromColumnId));
}

KanbanBoard KanbanBoard::fromJson(const boost::json::value &json)
{
    const boost::json::object &object = asObject(json, "board");
    KanbanBoard board;
    board.id = requireString(object, "id");
    board.name = requireString(object, "name");
    board.columns = recordList<KanbanColumn>(object, "columns");
    board.tasks = recordList<KanbanTask>(object, "tasks");
    board.labels = recordList<TaskLabel>(object, "labels");
    shareColumnIds(board);
    board.createdAt = requireDateTime(object, "createdAt");
    board.backgroundColor = optionalColor(object, "backgroundColor");
    return board;
}

void KanbanBoard::toJson(boost::json::object &out) const
{
    out.reserve(7);
    out.emplace("id", json_fields::toJson(id));
    out.emplace("name", json_fields::toJson(name));
    out.emplace("columns", recordArray(columns));
    out.emplace("tasks", recordArray(tasks));
    out.emplace("labels", recordArray(labels));
    out.emplace("createdAt", dateTimeJson(createdAt));
    if (backgroundColor)
        out.emplace("backgroundColor", *backgroundColor);
}
