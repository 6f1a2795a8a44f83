#pragma once

#include "task_rows.h"

#include <QString>
#include <QStringView>

// The board's filter: a card matches when its title, its description or the name of one of
// its labels holds the query, folded as the to-do search folds it (case, full-width forms);
// the cards that do not match are dimmed.
namespace card_filter {

// The folded texts a card is found by, kept apart so that no query matches across two of them.
// Only labels the board still has count: `row.labels` are the card's chips.
[[nodiscard]] QString searchText(const task_rows::TaskRow &row);

// Whether a card with this search text is dimmed for the folded query; no query dims nothing.
[[nodiscard]] bool dimmed(QStringView searchText, QStringView foldedQuery);

// The same for a card's row; its texts are folded only while there is a query, since every
// card built asks and the board is unfiltered nearly always.
[[nodiscard]] bool dimmed(const task_rows::TaskRow &row, QStringView foldedQuery);

} // namespace card_filter
