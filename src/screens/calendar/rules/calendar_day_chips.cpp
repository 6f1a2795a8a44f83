#include "calendar_day_chips.h"

#include "calendar_texts.h"
#include "models/argb_color.h"
#include "models/shown_text.h"

#include <QSet>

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
    if (!moveToIds(chips)) {
        beginResetModel();
        m_chips = std::move(chips);
        endResetModel();
        return;
    }
    for (qsizetype row = 0; row < chips.size(); ++row) {
        if (chips.at(row) == m_chips.at(row))
            continue;
        m_chips[row] = chips.at(row);
        const QModelIndex changed = index(int(row));
        Q_EMIT dataChanged(changed, changed);
    }
}

bool CalendarDayChips::moveToIds(const QList<Chip> &chips)
{
    QSet<QString> newIds;
    for (const Chip &chip : chips)
        newIds.insert(chip.todoId);
    QSet<QString> oldIds;
    for (const Chip &chip : std::as_const(m_chips))
        oldIds.insert(chip.todoId);
    if (newIds.size() != chips.size() || oldIds.size() != m_chips.size())
        return false; // an id twice cannot be followed

    // The ids that stay must keep their order.
    qsizetype next = 0;
    for (const Chip &chip : std::as_const(m_chips)) {
        if (!newIds.contains(chip.todoId))
            continue;
        while (next < chips.size() && !oldIds.contains(chips.at(next).todoId))
            ++next;
        if (next == chips.size() || chips.at(next).todoId != chip.todoId)
            return false;
        ++next;
    }

    // Runs of rows go and come in one signal each.
    for (qsizetype last = m_chips.size() - 1; last >= 0;) {
        if (newIds.contains(m_chips.at(last).todoId)) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !newIds.contains(m_chips.at(first - 1).todoId))
            --first;
        beginRemoveRows({}, int(first), int(last));
        m_chips.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    for (qsizetype first = 0; first < chips.size();) {
        if (oldIds.contains(chips.at(first).todoId)) {
            ++first;
            continue;
        }
        qsizetype last = first;
        while (last + 1 < chips.size() && !oldIds.contains(chips.at(last + 1).todoId))
            ++last;
        beginInsertRows({}, int(first), int(last));
        m_chips.insert(first, last - first + 1, Chip {});
        for (qsizetype row = first; row <= last; ++row)
            m_chips[row] = chips.at(row);
        endInsertRows();
        first = last + 1;
    }
    return true;
}
