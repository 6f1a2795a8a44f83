#include "todo_files.h"

#include "format_error.h"
#include "json_fields.h"
#include "json_text.h"
#include "json_writer.h"
#include "text_pool.h"

namespace todo_files {

QByteArray encodeTodos(const QList<Todo> &todos, qsizetype sizeHint)
{
    JsonWriter writer(sizeHint);
    writer.beginArray();
    for (const Todo &todo : todos)
        todo.writeJson(writer);
    writer.endArray();
    return writer.take();
}

QList<Todo> decodeTodos(const QByteArray &bytes)
{
    QList<Todo> todos;
    TextPool pool;
    json_text::forEachArrayElement(bytes, "todos: expected an array",
        [&](const boost::json::value &element) { todos.append(Todo::fromJson(element, &pool)); });
    return todos;
}

QByteArray encodeTags(const QStringList &tags)
{
    return json_text::serialize(json_fields::toJson(tags));
}

QStringList decodeTags(const QByteArray &bytes)
{
    boost::json::monotonic_resource arena;
    const boost::json::value root = json_text::parse(bytes, &arena);
    if (!root.is_array())
        throw FormatError("tags: expected an array");
    QStringList tags;
    for (const boost::json::value &element : root.get_array()) {
        if (!element.is_string())
            throw FormatError("tags: expected strings");
        const QString tag = json_fields::toQString(element.get_string());
        if (!tags.contains(tag))
            tags.append(tag);
    }
    return tags;
}

} // namespace todo_files
