#pragma once

#include "models/todo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// Finding to-dos by what was typed: a to-do matches when its title, notes or one of its tags
// holds the query, compared without regard to case, and with full-width letters, digits and
// signs (as a Chinese input method types them) the same as their half-width forms.
namespace todo_search {

// Between two texts of one record: no query typed into a one-line field holds it, so no query
// matches across two of them.
inline constexpr QChar textsApart = QChar(0x1F);

// The form both sides are compared in: full-width ASCII forms and the ideographic space as
// their half-width counterparts, then case-folded.
[[nodiscard]] QString folded(QStringView text);

// The texts a to-do is found by, folded, apart so that no query matches across two of them.
[[nodiscard]] QString searchText(const Todo &todo);

// The query as it is compared: trimmed and folded; empty when nothing but blanks was typed.
[[nodiscard]] QString foldedQuery(QStringView query);

// True when the folded query is not empty and the to-do's search text holds it.
[[nodiscard]] bool matches(QStringView searchText, QStringView foldedQuery);

// The heading of a day's results, e.g. 2025年3月9日 周日.
[[nodiscard]] QString dayHeading(QDate day);

// The day a chosen to-do opens on: its first day on or after `today`. A repeat never ends, so
// a to-do with no such day is a one-off of the past or a repeat whose rule matches no day
// after its task date; either showed last on its task date, where it opens then.
[[nodiscard]] QDate dayToOpen(const Todo &todo, QDate today);

struct Hit
{
    // Position of the to-do in the list searched.
    qsizetype index = 0;
    // The day it belongs to: its task date. A repeating to-do shows once, on that day.
    QDate day;
};

// The search texts of a list of to-dos, made once per version of the list and kept in the
// order results are shown in, so that each keystroke only compares.
class Index
{
public:
    Index() = default;
    explicit Index(const QList<Todo> &todos);

    // The matching to-dos, newest day first and in list order within a day; none for an
    // empty query.
    [[nodiscard]] QList<Hit> find(QStringView query) const;

private:
    struct Entry
    {
        QString text;
        Hit hit;
    };
    // Newest day first, list order within a day.
    QList<Entry> m_entries;
};

} // namespace todo_search
