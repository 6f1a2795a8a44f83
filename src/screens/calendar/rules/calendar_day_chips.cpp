#include "calendar_day_chips.h"

#include "calendar_texts.h"
#include "models/argb_color.h"
#include "models/shown_text.h"

CalendarDayChips::CalendarDayChips(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CalendarDayChips::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_chips.size());
}

QVariant CalendarDayChips::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Chip &chip = m_chips.at(index.row());
    switch (role) {
    case TodoIdRole:
        return chip.todoId;
    case Qt::DisplayRole:
    case TitleRole:
        return chip.title;
    case ColorRole:
        return colorText(chip.color);
    case DoneRole:
        return chip.done;
    case ReminderTextRole:
        return chip.reminderText;
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarDayChips::roleNames() const
{
    return {
        { TodoIdRole, "todoId" },
        { TitleRole, "title" },
        { ColorRole, "todoColor" },
        { DoneRole, "done" },
        { ReminderTextRole, "reminderText" },
    };
}

void CalendarDayChips::show(QDate day, const QList<Todo> &todos, const QList<qsizetype> &positions)
{
    const LocalDateTime shownDay(day);
    QList<Chip> chips;
    chips.reserve(positions.size());
    for (const qsizetype position : positions) {
        const Todo &todo = todos.at(position);
        const bool done = todo.isCompletedForDate(shownDay);
        chips.append({ .todoId = todo.id,
            .title = shown_text::bounded(todo.title),
            .color = todo.color(),
            .done = done,
            .reminderText
            = todo.reminderTime ? calendar::reminderTimeText(*todo.reminderTime) : QString() });
    }
    m_chips.sync(*this, std::move(chips));
}
