/*
 * carried drops control characters, copying only when one is present, then trims spaces and tabs
 * at both ends; category applies carried, turns commas into spaces and trims again.
 */
#include "ical_text.h"

#include <algorithm>

namespace ical_text {

namespace {

bool isControl(QChar c)
{
    // Tab and line feed are kept; carriage return, other C0 codes and DEL are dropped.
    return (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
        || c.unicode() == 0x7F;
}

bool isEdgeSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimmedEdges(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isEdgeSpace(text.at(begin)))
        ++begin;
    while (end > begin && isEdgeSpace(text.at(end - 1)))
        --end;
    // Most texts are carried whole, and then they stay shared rather than copied.
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

} // namespace

QString carried(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return trimmedEdges(text);
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c))
            kept.append(c);
    }
    return trimmedEdges(kept);
}

QString category(const QString &tag)
{
    QString value = carried(tag);
    // "a, b" becomes "a  b"; the trim that follows handles a comma at an end, turning ",x" into
    // "x".
    value.replace(QLatin1Char(','), QLatin1Char(' '));
    return trimmedEdges(value);
}

} // namespace ical_text
