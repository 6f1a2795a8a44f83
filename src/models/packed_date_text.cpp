#include "packed_date_text.h"

#include <chrono>

namespace packed_date_text {

namespace {

// The calendar arithmetic of the standard library: QDate's, general over calendars, costs
// several times as much, and a large file holds hundreds of thousands of these dates.
constexpr qint64 kJulianDayOfUnixEpoch = 2'440'588;

std::optional<quint32> julianDayOf(int year, int month, int day)
{
    const std::chrono::year_month_day date { std::chrono::year(year),
        std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day)) };
    if (!date.ok())
        return std::nullopt;
    return quint32(std::chrono::sys_days(date).time_since_epoch().count() + kJulianDayOfUnixEpoch);
}

std::chrono::year_month_day dateOf(quint32 julianDay)
{
    return std::chrono::year_month_day(
        std::chrono::sys_days(std::chrono::days(qint64(julianDay) - kJulianDayOfUnixEpoch)));
}

constexpr quint64 kMicrosMask = (quint64(1) << kMicrosBits) - 1;
constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;

constexpr qsizetype kDateKeyLength = 10;
constexpr qsizetype kMillisMomentLength = 23;
constexpr qsizetype kMicrosMomentLength = 26;

// Reads `count` decimal digits at `at`; -1 when one is not a digit.
template <typename Char> int digitsAt(const Char *at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const auto c = char16_t(at[i]);
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

template <typename Char> bool isChar(const Char *at, char expected)
{
    return char16_t(*at) == char16_t(expected);
}

template <typename Char> std::optional<quint32> dateKeyAt(const Char *text)
{
    if (!isChar(text + 4, '-') || !isChar(text + 7, '-'))
        return std::nullopt;
    const int year = digitsAt(text, 4);
    const int month = digitsAt(text + 5, 2);
    const int day = digitsAt(text + 8, 2);
    if (year < 1 || month < 0 || day < 0)
        return std::nullopt;
    return julianDayOf(year, month, day);
}

template <typename Char> std::optional<quint64> momentAt(const Char *text, qsizetype length)
{
    if (length != kMillisMomentLength && length != kMicrosMomentLength)
        return std::nullopt;
    const std::optional<quint32> day = dateKeyAt(text);
    if (!day || !isChar(text + 10, 'T') || !isChar(text + 13, ':') || !isChar(text + 16, ':')
        || !isChar(text + 19, '.'))
        return std::nullopt;
    const int hour = digitsAt(text + 11, 2);
    const int minute = digitsAt(text + 14, 2);
    const int second = digitsAt(text + 17, 2);
    const int millis = digitsAt(text + 20, 3);
    // Three more digits are written only when they are not all zero.
    const int micros = length == kMicrosMomentLength ? digitsAt(text + 23, 3) : 0;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || millis < 0 || micros < 0 || (length == kMicrosMomentLength && micros == 0))
        return std::nullopt;
    const qint64 microsOfDay
        = ((hour * 60 + minute) * 60 + second) * kMicrosPerSecond + millis * qint64(1000) + micros;
    return (quint64(*day) << kMicrosBits) | quint64(microsOfDay);
}

void writeDigits(char *out, int value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

std::optional<quint32> packDateKey(std::string_view text)
{
    if (qsizetype(text.size()) != kDateKeyLength)
        return std::nullopt;
    return dateKeyAt(text.data());
}

std::optional<quint32> packDateKey(QStringView text)
{
    if (text.size() != kDateKeyLength)
        return std::nullopt;
    return dateKeyAt(text.utf16());
}

std::optional<quint32> packDay(QDate day)
{
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return std::nullopt;
    return quint32(day.toJulianDay());
}

std::optional<quint64> packMoment(std::string_view text)
{
    return momentAt(text.data(), qsizetype(text.size()));
}

std::optional<quint64> packMoment(QStringView text)
{
    return momentAt(text.utf16(), text.size());
}

qsizetype writeDateKey(quint32 packedKey, char *out)
{
    const std::chrono::year_month_day date = dateOf(packedKey);
    writeDigits(out, int(date.year()), 4);
    out[4] = '-';
    writeDigits(out + 5, int(unsigned(date.month())), 2);
    out[7] = '-';
    writeDigits(out + 8, int(unsigned(date.day())), 2);
    return kDateKeyLength;
}

qsizetype writeMoment(quint64 packedMoment, char *out)
{
    writeDateKey(quint32(packedMoment >> kMicrosBits), out);
    const qint64 microsOfDay = qint64(packedMoment & kMicrosMask);
    const qint64 seconds = microsOfDay / kMicrosPerSecond;
    const int micros = int(microsOfDay % kMicrosPerSecond);
    out[10] = 'T';
    writeDigits(out + 11, int(seconds / 3600), 2);
    out[13] = ':';
    writeDigits(out + 14, int(seconds / 60 % 60), 2);
    out[16] = ':';
    writeDigits(out + 17, int(seconds % 60), 2);
    out[19] = '.';
    writeDigits(out + 20, micros / 1000, 3);
    if (micros % 1000 == 0)
        return kMillisMomentLength;
    writeDigits(out + 23, micros % 1000, 3);
    return kMicrosMomentLength;
}

QString dateKeyText(quint32 packedKey)
{
    char text[kMaxTextLength];
    return QString::fromLatin1(text, writeDateKey(packedKey, text));
}

QString momentText(quint64 packedMoment)
{
    char text[kMaxTextLength];
    return QString::fromLatin1(text, writeMoment(packedMoment, text));
}

} // namespace packed_date_text
