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

QString heading()
{
    return QStringLiteral("快速添加待办");
}

QString titleLabel()
{
    return QStringLiteral("待办标题");
}

QString titleHint()
{
    return QStringLiteral("输入待办事项");
}

QString notesLabel()
{
    return QStringLiteral("备注（可选）");
}

QString notesHint()
{
    return QStringLiteral("输入备注信息");
}

QString colorHeading()
{
    return QStringLiteral("颜色");
}

QString moreOptionsText()
{
    return QStringLiteral("更多选项...");
}

QString cancelText()
{
    return QStringLiteral("取消");
}

QString addText()
{
    return QStringLiteral("添加");
}

QString openButtonText()
{
    return QStringLiteral("添加新待办");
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
