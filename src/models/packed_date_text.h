#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// The texts of a completion history, date keys (yyyy-MM-dd) and moments of ticking
// (yyyy-MM-ddTHH:mm:ss.mmm, with three more digits when the microseconds are not zero), packed
// into integers. A long-time user's file holds hundreds of thousands of them; as integers they
// take a few bytes each instead of a string allocation. Only a text exactly as this program
// writes it, for a year from 1 to 9999, has a packed form, so unpacking gives back the very same
// text; a file may hold any other text there, which the caller keeps as it is.
namespace packed_date_text {

// The day's Julian day number, below 2^23.
std::optional<quint32> packDateKey(std::string_view text);
std::optional<quint32> packDateKey(QStringView text);
std::optional<quint32> packDay(QDate day);
inline QDate dayOf(quint32 packedKey)
{
    return QDate::fromJulianDay(packedKey);
}

// The Julian day number above 37 bits of microseconds of the day, below 2^60.
std::optional<quint64> packMoment(std::string_view text);
std::optional<quint64> packMoment(QStringView text);
constexpr int kMicrosBits = 37;
inline QDate dayOfMoment(quint64 packedMoment)
{
    return QDate::fromJulianDay(qint64(packedMoment >> kMicrosBits));
}

constexpr qsizetype kMaxTextLength = 26;
// Writes the text into `out`, which holds kMaxTextLength characters, and gives its length.
qsizetype writeDateKey(quint32 packedKey, char *out);
qsizetype writeMoment(quint64 packedMoment, char *out);
QString dateKeyText(quint32 packedKey);
QString momentText(quint64 packedMoment);

} // namespace packed_date_text
