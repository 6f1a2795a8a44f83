#include "statistics_dates.h"

namespace statistics {

namespace {

// Reads `count` decimal digits at `pos`; -1 when any of them is not a digit.
int digitsAt(QStringView text, qsizetype pos, int count)
{
    int value = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The exact forms this program writes: a date key, or a moment with three or six fraction
// digits, every field within its range. Every other text goes through the general reader,
// so both paths agree on everything; this one exists because the statistics read every
// completion of every to-do on each render.
std::optional<LocalDateTime> readStoredForm(QStringView text)
{
    const qsizetype size = text.size();
    if (size != 10 && size != 23 && size != 26)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    // -1 marks a field that is not all digits; QDate would take it for a year before 1.
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day))
        return std::nullopt;
    const QDate date(year, month, day);
    if (size == 10)
        return LocalDateTime(date);
    if (text[10] != u'T' || text[13] != u':' || text[16] != u':' || text[19] != u'.')
        return std::nullopt;
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    const int fraction = digitsAt(text, 20, int(size - 20));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || fraction < 0)
        return std::nullopt;
    const qint64 micros = size == 23 ? fraction * qint64(1000) : fraction;
    return LocalDateTime(
        date, ((hour * 60 + minute) * 60 + second) * LocalDateTime::kMicrosPerSecond + micros);
}

} // namespace

std::optional<LocalDateTime> momentOfText(QStringView text)
{
    if (auto moment = readStoredForm(text))
        return moment;
    return LocalDateTime::parseIso(text);
}

std::optional<QDate> dayOfText(QStringView text)
{
    if (const auto moment = momentOfText(text))
        return moment->date();
    return std::nullopt;
}

} // namespace statistics
