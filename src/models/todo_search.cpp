#include "todo_search.h"

#include "models/text_trim.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace todo_search {

namespace {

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
    text += textsApart;
    text += todo.notes;
    for (const QString &tag : todo.tags) {
        text += textsApart;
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
    return !foldedQuery.isEmpty() && searchText.contains(foldedQuery);
}

QString dayHeading(QDate day)
{
    // The date pattern is a text of its own so that a translation can order the parts.
    return QLocale(QLocale::Chinese, QLocale::China)
        .toString(day, QCoreApplication::translate("search", "yyyy年M月d日 ddd"));
}

QDate dayToOpen(const Todo &todo, QDate today)
{
    const QDate taskDay = todo.taskDate.date();
    if (taskDay >= today || todo.repeatRule == RepeatRule::none)
        return taskDay;
    // Every repeat comes round within eight years: 29 February skips a century year at most.
    const QDate last = today.addYears(8);
    for (QDate day = today; day <= last; day = day.addDays(1)) {
        if (isTodoOnDate(todo, day))
            return day;
    }
    return taskDay;
}

Index::Index(const QList<Todo> &todos)
{
    m_entries.reserve(todos.size());
    for (qsizetype i = 0; i < todos.size(); ++i)
        m_entries.append({ searchText(todos.at(i)), { i, todos.at(i).taskDate.date() } });
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [](const Entry &a, const Entry &b) { return a.hit.day > b.hit.day; });
}

QList<Hit> Index::find(QStringView query) const
{
    const QString needle = foldedQuery(query);
    QList<Hit> hits;
    if (needle.isEmpty())
        return hits;
    for (const Entry &entry : m_entries) {
        if (matches(entry.text, needle))
            hits.append(entry.hit);
    }
    return hits;
}

} // namespace todo_search
