#include "quick_add.h"

#include "models/new_id.h"
#include "models/text_trim.h"

namespace quick_add {

const QList<quint32> &colorChoices()
{
    static const QList<quint32> colors {
        0xFF2196F3,
        0xFFF44336,
        0xFF4CAF50,
        0xFFFF9800,
        0xFF9C27B0,
        0xFF009688,
        0xFFE91E63,
        0xFF3F51B5,
    };
    return colors;
}

std::optional<Todo> buildQuickAddTodo(const QString &title, const QString &notes, quint32 color,
    QDate selectedDay, const LocalDateTime &now)
{
    const QString trimmedTitle = trimWhitespace(title);
    if (trimmedTitle.isEmpty())
        return std::nullopt;
    Todo todo;
    todo.id = newId();
    todo.title = trimmedTitle;
    todo.notes = trimWhitespace(notes);
    todo.colorValue = color;
    todo.taskDate = LocalDateTime(selectedDay);
    todo.createdAt = now;
    return todo;
}

} // namespace quick_add
