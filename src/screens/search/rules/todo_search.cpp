/*
 * Searches to-dos by substring, ignoring case and full-width forms. Each to-do's title, notes and
 * tags are folded once into one text, and a query is trimmed and folded the same way. Index keeps
 * those texts beside each to-do's day, and find returns the matching positions ordered latest day
 * first.
 */
#include "todo_search.h"

#include "models/text_trim.h"

#include <QLocale>

#include <algorithm>

namespace todo_search {

namespace {

// Between the texts of one to-do: no query typed into a one-line field holds it.
constexpr QChar kApart = QChar(0x1F);

constexpr char16_t kFullWidthFirst = 0xFF01; // ！
constexpr char16_t kFullWidthLast = 0xFF5E; // ～
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicSpace = 0x3000;

} // namespace

QString folded(QStringView text)
{
    QString halfWidth = text.toString();
    for (QChar &c : halfWidth) {
        const char16_t unit = c.unicode();
        // Full-width ASCII forms shift down by 0xFEE0, so 'Ａ' (U+FF21) becomes 'A' (U+0041); with
        // the ideographic space made ' ' and case folding after, "ＡＢＣ" and "abc" fold alike.
        if (unit >= kFullWidthFirst && unit <= kFullWidthLast)
            c = QChar(char16_t(unit - kFullWidthOffset));
        else if (unit == kIdeographicSpace)
            c = QLatin1Char(' ');
    }
    return halfWidth.toCaseFolded();
}

QString searchText(const Todo &todo)
{
    QString text = todo.title;
    // The separator keeps a query from matching across parts: a title ending "ab" and notes
    // starting "c" do not match "abc".
    text += kApart;
    text += todo.notes;
    for (const QString &tag : todo.tags) {
        text += kApart;
        text += tag;
    }
    return folded(text);
}

QString foldedQuery(QStringView query)
{
    return folded(trimWhitespace(query.toString()));
}

bool matches(QStringView searchText, QStringView foldedQuery)
{
    // An empty query matches nothing rather than everything.
    return !foldedQuery.isEmpty() && searchText.contains(foldedQuery);
}

QString dayHeading(QDate day)
{
    return QLocale(QLocale::Chinese, QLocale::China)
        .toString(day, QStringLiteral("yyyy年M月d日 ddd"));
}

Index::Index(const QList<Todo> &todos)
{
    m_texts.reserve(todos.size());
    m_days.reserve(todos.size());
    for (const Todo &todo : todos) {
        m_texts.append(searchText(todo));
        m_days.append(todo.taskDate.date());
    }
}

QList<Hit> Index::find(QStringView query) const
{
    const QString needle = foldedQuery(query);
    QList<Hit> hits;
    if (needle.isEmpty())
        return hits;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        if (matches(m_texts.at(i), needle))
            hits.append({ i, m_days.at(i) });
    }
    // Stable, so to-dos of one day keep their order in the store's list.
    std::stable_sort(
        hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.day > b.day; });
    return hits;
}

} // namespace todo_search
