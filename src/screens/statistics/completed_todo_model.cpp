#include "completed_todo_model.h"

#include "models/shown_text.h"
#include "models/statistics.h"
#include "providers/todo_provider.h"
#include "screens/statistics/rules/statistics_texts.h"

CompletedTodoModel::CompletedTodoModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Only the list matters here: neither the tick of a focus session, nor the selected day, nor
// today changes which to-dos were completed or when.
void CompletedTodoModel::followStore(TodoProvider &store)
{
    connect(&store, &TodoProvider::todosChanged, this, &CompletedTodoModel::refresh);
}

void CompletedTodoModel::refresh()
{
    const qsizetype before = m_rows.size();
    QList<CompletedTodoRow> next;
    if (m_store) {
        const QList<Todo> &todos = m_store->todos();
        const QList<qsizetype> order = statistics::completedTodoOrder(todos);
        next.reserve(order.size());
        for (const qsizetype index : order)
            next.append({ todos.at(index).id, todos.at(index) });
    }
    m_rows.sync(*this, std::move(next));
    if (m_rows.size() != before)
        Q_EMIT countChanged();
}

QString CompletedTodoModel::countText() const
{
    return statistics::completedCountText(m_rows.size());
}

int CompletedTodoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CompletedTodoModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Todo &todo = m_rows.at(index.row()).todo;
    switch (role) {
    case IdRole:
        return todo.id;
    case Qt::DisplayRole:
    case TitleRole:
        return shown_text::bounded(todo.title);
    case ColorRole:
        return statistics::colorText(todo.color());
    case RepeatsRole:
        return todo.repeatRule != RepeatRule::none;
    case RepeatCountTextRole:
        return statistics::repeatCountText(todo);
    case FocusTextRole:
        return statistics::formatDuration(todo.totalFocusedSeconds);
    case CompletionTextRole:
        return statistics::completedListCompletionText(todo).value_or(QString());
    case TagChipsRole:
        return statistics::tagChipTexts(todo.tags);
    default:
        return {};
    }
}

QHash<int, QByteArray> CompletedTodoModel::roleNames() const
{
    return {
        { IdRole, "todoId" },
        { TitleRole, "title" },
        { ColorRole, "todoColor" },
        { RepeatsRole, "repeats" },
        { RepeatCountTextRole, "repeatCountText" },
        { FocusTextRole, "focusText" },
        { CompletionTextRole, "completionText" },
        { TagChipsRole, "tagChips" },
    };
}
