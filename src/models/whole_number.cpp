#include "whole_number.h"

#include "models/text_trim.h"

std::optional<int> parseWholeNumber(const QString &text)
{
    const QString trimmed = trimWhitespace(text);
    const qsizetype signLength
        = trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (trimmed.size() == signLength)
        return std::nullopt;
    for (qsizetype i = signLength; i < trimmed.size(); ++i) {
        const char16_t c = trimmed.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool fits = false;
    const int value = trimmed.toInt(&fits);
    if (!fits)
        return std::nullopt;
    return value;
}
