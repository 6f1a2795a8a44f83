/*
 * Lists the to-dos that match the typed query, for QML. search() rebuilds the rows whenever the
 * query or the store's list changes. It reuses the folded-text index until the store's revision
 * moves on. Each row holds a position in the store's list plus its day, so data() reads the to-do
 * straight from the store.
 */
#include "search_results_model.h"

#include "models/shown_text.h"
#include "platform/clock.h"
#include "providers/todo_provider.h"

#include <QColor>

SearchResultsModel::SearchResultsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SearchResultsModel::followStore(TodoProvider &store)
{
    // A new store's list gets a fresh index on the next search, whatever revision the old store
    // had.
    m_hasIndex = false;
    connect(&store, &TodoProvider::todosChanged, this, &SearchResultsModel::search);
}

void SearchResultsModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    search();
    // Emitted after search, so hasQuery and the rows already reflect the new text.
    Q_EMIT queryChanged();
}

void SearchResultsModel::search()
{
    const int before = count();
    beginResetModel();
    m_rows.clear();
    if (m_store && hasQuery()) {
        // Made when first needed and again only after the list changed.
        if (!m_hasIndex || m_indexRevision != m_store->todosRevision()) {
            m_index = todo_search::Index(m_store->todos());
            m_indexRevision = m_store->todosRevision();
            m_hasIndex = true;
        }
        m_rows = m_index.find(m_query);
    }
    endResetModel();
    // countChanged fires only when the number of rows changed, not on every reset.
    if (count() != before)
        Q_EMIT countChanged();
}

QDate SearchResultsModel::dayToOpen(const QString &todoId) const
{
    for (int row = 0; row < count(); ++row) {
        if (todoAt(row).id == todoId)
            return todo_search::dayToOpen(todoAt(row), m_store->clock().today());
    }
    return {};
}

int SearchResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchResultsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Todo &todo = todoAt(index.row());
    const QDate day = m_rows.at(index.row()).day;
    switch (role) {
    case IdRole:
        return todo.id;
    case TitleRole:
        return shown_text::bounded(todo.title);
    case NotesRole:
        return shown_text::bounded(todo.notes);
    case TagsTextRole: {
        QStringList chips;
        for (const QString &tag : todo.tags)
            chips.append(QLatin1Char('#') + tag);
        // Tags "a" and "b" give "#a  #b", two spaces apart.
        return shown_text::bounded(chips.join(QStringLiteral("  ")));
    }
    case ColorRole:
        return QColor::fromRgba(todo.color());
    case DayRole:
        return day;
    case DayHeadingRole:
        return todo_search::dayHeading(day);
    case StartsDayRole:
        // Rows are sorted by day, so each day's rows sit together and only the first of them
        // starts the group.
        return index.row() == 0 || m_rows.at(index.row() - 1).day != day;
    case RepeatRuleRole:
        return int(todo.repeatRule);
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchResultsModel::roleNames() const
{
    return {
        { IdRole, "todoId" },
        { TitleRole, "title" },
        { NotesRole, "notes" },
        { TagsTextRole, "tagsText" },
        { ColorRole, "color" },
        { DayRole, "day" },
        { DayHeadingRole, "dayHeading" },
        { StartsDayRole, "startsDay" },
        { RepeatRuleRole, "repeatRule" },
    };
}
