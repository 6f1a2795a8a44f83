/*
 * Joins a card's title, description and label names into one folded search text. A card is dimmed
 * only when a query is present and that text does not match it.
 */
#include "card_filter.h"

#include "models/todo_search.h"

namespace card_filter {

QString searchText(const task_rows::TaskRow &row)
{
    QString text = row.task.title;
    text += todo_search::textsApart;
    text += row.task.description;
    for (const task_rows::LabelChip &chip : row.labels) {
        text += todo_search::textsApart;
        text += chip.name;
    }
    return todo_search::folded(text);
}

bool dimmed(QStringView searchText, QStringView foldedQuery)
{
    return !foldedQuery.isEmpty() && !todo_search::matches(searchText, foldedQuery);
}

bool dimmed(const task_rows::TaskRow &row, QStringView foldedQuery)
{
    // The empty-query test comes first, so on an unfiltered board a card's texts are never joined
    // or folded.
    return !foldedQuery.isEmpty() && dimmed(searchText(row), foldedQuery);
}

} // namespace card_filter
