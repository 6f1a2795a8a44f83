#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>
#include <string_view>

// A local wall-clock moment with microsecond precision. Stored files carry
// microseconds and must be written back unchanged, which QDateTime (milliseconds)
// cannot do, so the date and the time of day are kept apart.
class LocalDateTime
{
public:
    static constexpr qint64 kMicrosPerSecond = 1'000'000;
    static constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;

    LocalDateTime() = default;
    LocalDateTime(QDate date, qint64 microsOfDay = 0);
    LocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        int millisecond = 0, int microsecond = 0);

    static LocalDateTime fromQDateTime(const QDateTime &dateTime);
    static LocalDateTime midnightOf(QDate date) { return LocalDateTime(date); }

    // Reads ISO-8601 text: a date alone, or a date with a time down to any fraction of a
    // second, optionally with "Z" or an offset (converted to local time). A field out of its
    // range (2025-02-30, 24:00) and a year beyond six digits are no date: whatever this
    // accepts, toIsoString() writes so that it reads back as the same moment.
    static std::optional<LocalDateTime> parseIso(std::string_view text);
    static std::optional<LocalDateTime> parseIso(QStringView text);

    // yyyy-MM-ddTHH:mm:ss.mmm, followed by three microsecond digits when they are not zero.
    QString toIsoString() const;
    // yyyy-MM-dd of the day.
    QString dateKey() const;

    bool isValid() const { return m_date.isValid(); }
    QDate date() const { return m_date; }
    qint64 microsOfDay() const { return m_micros; }
    int hour() const { return int(m_micros / (3600 * kMicrosPerSecond)); }
    int minute() const { return int(m_micros / (60 * kMicrosPerSecond) % 60); }
    int second() const { return int(m_micros / kMicrosPerSecond % 60); }
    int microsecondOfSecond() const { return int(m_micros % kMicrosPerSecond); }

    // The same day at 00:00:00.000000.
    LocalDateTime day() const { return LocalDateTime(m_date); }
    QDateTime toQDateTime() const;

    // Real elapsed time from `earlier` to this moment, honouring daylight-saving changes.
    qint64 microsSince(const LocalDateTime &earlier) const;
    LocalDateTime addMicros(qint64 micros) const;
    LocalDateTime addSecs(qint64 seconds) const { return addMicros(seconds * kMicrosPerSecond); }

    friend bool operator==(const LocalDateTime &, const LocalDateTime &) = default;
    friend std::strong_ordering operator<=>(const LocalDateTime &a, const LocalDateTime &b)
    {
        if (auto c = a.m_date.toJulianDay() <=> b.m_date.toJulianDay(); c != 0)
            return c;
        return a.m_micros <=> b.m_micros;
    }

private:
    qint64 epochMicros() const;

    QDate m_date;
    qint64 m_micros = 0;
};

QString dateKeyOf(QDate date);
