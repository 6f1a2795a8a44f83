#include "local_date_time.h"

#include <QTimeZone>

namespace {

constexpr qint64 kMicrosPerMinute = 60 * LocalDateTime::kMicrosPerSecond;
constexpr qint64 kMicrosPerHour = 60 * kMicrosPerMinute;

// Sequential reader over ISO-8601 text; every read reports whether it matched.
class IsoReader
{
public:
    explicit IsoReader(std::string_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_pos == m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool takeDigits(int count, int &value)
    {
        if (m_pos + count > m_text.size())
            return false;
        int result = 0;
        for (int i = 0; i < count; ++i) {
            const char c = m_text[m_pos + i];
            if (c < '0' || c > '9')
                return false;
            result = result * 10 + (c - '0');
        }
        m_pos += count;
        value = result;
        return true;
    }
    int countDigits() const
    {
        size_t end = m_pos;
        while (end < m_text.size() && m_text[end] >= '0' && m_text[end] <= '9')
            ++end;
        return int(end - m_pos);
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

void appendPadded(QString &out, qint64 value, int width)
{
    char buffer[24];
    int n = 0;
    do {
        buffer[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out.append(QLatin1Char('0'));
    while (n > 0)
        out.append(QLatin1Char(buffer[--n]));
}

void appendDate(QString &out, QDate date)
{
    const int year = date.year();
    if (year < 0) {
        out.append(QLatin1Char('-'));
        appendPadded(out, -qint64(year), 6);
    } else if (year > 9999) {
        out.append(QLatin1Char('+'));
        appendPadded(out, year, 6);
    } else {
        appendPadded(out, year, 4);
    }
    out.append(QLatin1Char('-'));
    appendPadded(out, date.month(), 2);
    out.append(QLatin1Char('-'));
    appendPadded(out, date.day(), 2);
}

// The writer gives a year at most six digits, so a moment beyond them could be written but
// never read again.
constexpr int kMaxWritableYear = 999'999;

bool isWritableYear(int year)
{
    return year >= -kMaxWritableYear && year <= kMaxWritableYear;
}

bool isTimeOfDay(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

} // namespace

LocalDateTime::LocalDateTime(QDate date, qint64 microsOfDay)
    : m_date(date)
    , m_micros(microsOfDay)
{
    if (m_micros < 0 || m_micros >= kMicrosPerDay) {
        qint64 days = m_micros / kMicrosPerDay;
        m_micros %= kMicrosPerDay;
        if (m_micros < 0) {
            m_micros += kMicrosPerDay;
            --days;
        }
        m_date = m_date.addDays(days);
    }
}

LocalDateTime::LocalDateTime(int year, int month, int day, int hour, int minute, int second,
    int millisecond, int microsecond)
{
    // Roll months and days over like calendar arithmetic, so (2025, 2, 30) is 2 March.
    const int monthIndex = month - 1;
    const int yearCarry = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const QDate firstOfMonth(year + yearCarry, monthIndex - yearCarry * 12 + 1, 1);
    *this = LocalDateTime(firstOfMonth.addDays(day - 1),
        hour * kMicrosPerHour + minute * kMicrosPerMinute + second * kMicrosPerSecond
            + millisecond * qint64(1000) + microsecond);
}

LocalDateTime LocalDateTime::fromQDateTime(const QDateTime &dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    return LocalDateTime(local.date(), qint64(local.time().msecsSinceStartOfDay()) * 1000);
}

std::optional<LocalDateTime> LocalDateTime::parseIso(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const QByteArray ascii = text.toLatin1();
    return parseIso(std::string_view(ascii.constData(), size_t(ascii.size())));
}

std::optional<LocalDateTime> LocalDateTime::parseIso(std::string_view text)
{
    IsoReader in(text);
    int sign = 1;
    if (in.take('-'))
        sign = -1;
    else
        in.take('+');
    const int yearDigits = in.countDigits();
    int year = 0;
    if (yearDigits < 4 || yearDigits > 6 || !in.takeDigits(yearDigits, year))
        return std::nullopt;
    year *= sign;
    int month = 0;
    int day = 0;
    in.take('-');
    if (!in.takeDigits(2, month))
        return std::nullopt;
    in.take('-');
    if (!in.takeDigits(2, day))
        return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    qint64 fraction = 0;
    std::optional<int> offsetMinutes;
    if (!in.atEnd()) {
        if (!in.take('T') && !in.take(' '))
            return std::nullopt;
        if (!in.takeDigits(2, hour))
            return std::nullopt;
        in.take(':');
        if (in.countDigits() >= 2) {
            in.takeDigits(2, minute);
            in.take(':');
            if (in.countDigits() >= 2) {
                in.takeDigits(2, second);
                if (in.take('.') || in.take(',')) {
                    const int digits = in.countDigits();
                    if (digits == 0)
                        return std::nullopt;
                    // Digits past the microsecond are dropped, not rounded.
                    for (int i = 0; i < 6; ++i) {
                        int digit = 0;
                        fraction *= 10;
                        if (i < digits && in.takeDigits(1, digit))
                            fraction += digit;
                    }
                    int dropped = 0;
                    for (int i = 6; i < digits; ++i)
                        in.takeDigits(1, dropped);
                }
            }
        }
        in.take(' ');
        if (in.take('Z') || in.take('z')) {
            offsetMinutes = 0;
        } else if (in.peek() == '+' || in.peek() == '-') {
            const int offsetSign = in.take('-') ? -1 : (in.take('+'), 1);
            int offsetHours = 0, offsetMins = 0;
            if (!in.takeDigits(2, offsetHours))
                return std::nullopt;
            in.take(':');
            if (in.countDigits() >= 2)
                in.takeDigits(2, offsetMins);
            if (!isTimeOfDay(offsetHours, offsetMins, 0))
                return std::nullopt;
            offsetMinutes = offsetSign * (offsetHours * 60 + offsetMins);
        }
        if (!in.atEnd())
            return std::nullopt;
    }

    // A field out of its range is a fault in the text, not a moment: rolling it over would
    // read 2025-02-30 as 2 March and turn a thirteenth month into a year the writer cannot
    // write in six digits.
    const QDate date(year, month, day);
    if (!date.isValid() || !isTimeOfDay(hour, minute, second))
        return std::nullopt;
    const LocalDateTime wallClock(date,
        hour * kMicrosPerHour + minute * kMicrosPerMinute + second * kMicrosPerSecond + fraction);
    if (!offsetMinutes)
        return wallClock;
    // A zoned moment is shown in local time, like every other stored moment; near the ends
    // of the writable years, the zone can carry it past them.
    QDateTime utc(wallClock.m_date, QTime(0, 0), QTimeZone::utc());
    utc = utc.addMSecs(wallClock.m_micros / 1000 - qint64(*offsetMinutes) * 60'000);
    LocalDateTime local = fromQDateTime(utc);
    local.m_micros += wallClock.m_micros % 1000;
    if (!local.isValid() || !isWritableYear(local.m_date.year()))
        return std::nullopt;
    return local;
}

QString LocalDateTime::toIsoString() const
{
    QString out;
    out.reserve(26);
    appendDate(out, m_date);
    out.append(QLatin1Char('T'));
    appendPadded(out, hour(), 2);
    out.append(QLatin1Char(':'));
    appendPadded(out, minute(), 2);
    out.append(QLatin1Char(':'));
    appendPadded(out, second(), 2);
    out.append(QLatin1Char('.'));
    const int micros = microsecondOfSecond();
    appendPadded(out, micros / 1000, 3);
    if (micros % 1000 != 0)
        appendPadded(out, micros % 1000, 3);
    return out;
}

QString LocalDateTime::dateKey() const
{
    return dateKeyOf(m_date);
}

QString dateKeyOf(QDate date)
{
    QString out;
    out.reserve(10);
    appendDate(out, date);
    return out;
}

QDateTime LocalDateTime::toQDateTime() const
{
    return QDateTime(m_date, QTime::fromMSecsSinceStartOfDay(int(m_micros / 1000)));
}

qint64 LocalDateTime::epochMicros() const
{
    return toQDateTime().toMSecsSinceEpoch() * 1000 + m_micros % 1000;
}

qint64 LocalDateTime::microsSince(const LocalDateTime &earlier) const
{
    return epochMicros() - earlier.epochMicros();
}

LocalDateTime LocalDateTime::addMicros(qint64 micros) const
{
    return LocalDateTime(m_date, m_micros + micros);
}
