#include "shown_text.h"

#include <algorithm>

namespace shown_text {

QString cut(const QString &text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    qsizetype length = maxLength;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString bounded(const QString &text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    return cut(text, maxLength - 1) + QChar(0x2026);
}

QStringList bounded(const QStringList &texts)
{
    // The usual list, of short texts, is handed on as it is, shared rather than copied.
    if (std::none_of(texts.cbegin(), texts.cend(),
            [](const QString &text) { return text.size() > kMaxShownLength; }))
        return texts;
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString &text : texts)
        shown.append(bounded(text));
    return shown;
}

} // namespace shown_text
