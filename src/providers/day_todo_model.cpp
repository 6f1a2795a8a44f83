#include "day_todo_model.h"

#include "todo_provider.h"

DayTodoModel::DayTodoModel(TodoProvider &store, QObject *parent)
    : QAbstractListModel(parent), m_store(store)
{
    connect(&m_store, &TodoProvider::changed, this, &DayTodoModel::refresh);
    m_rows = m_store.filteredTodos();
    m_day = m_store.selectedDay();
}

int DayTodoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DayTodoModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Todo &todo = m_rows.at(index.row());
    switch (role) {
    case IdRole:
        return todo.id;
    case Qt::DisplayRole:
    case TitleRole:
        return todo.title;
    case NotesRole:
        return todo.notes;
    case ColorRole:
        return QStringLiteral("#%1").arg(todo.color(), 8, 16, QLatin1Char('0'));
    case DoneRole:
        return todo.isCompletedForDate(LocalDateTime(m_day));
    case TagsRole:
        return todo.tags;
    default:
        return {};
    }
}

QHash<int, QByteArray> DayTodoModel::roleNames() const
{
    return {
        {IdRole, "todoId"}, {TitleRole, "title"}, {NotesRole, "notes"},
        {ColorRole, "color"}, {DoneRole, "done"},  {TagsRole, "tags"},
    };
}

bool DayTodoModel::sameIds(const QList<Todo> &rows) const
{
    if (rows.size() != m_rows.size())
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id != m_rows.at(i).id)
            return false;
    }
    return true;
}

void DayTodoModel::refresh()
{
    QList<Todo> rows = m_store.filteredTodos();
    const QDate day = m_store.selectedDay();
    if (day != m_day || !sameIds(rows)) {
        beginResetModel();
        m_rows = std::move(rows);
        m_day = day;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        const QModelIndex changedRow = index(int(i));
        Q_EMIT dataChanged(changedRow, changedRow);
    }
}
