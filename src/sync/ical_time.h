#pragma once

#include "models/local_date_time.h"

#include <libical/ical.h>

#include <QDate>
#include <QTimeZone>

#include <optional>

// Moments and days between the stored local wall-clock values and iCalendar's time values.
// Days travel as DATE values, which need no time zone; moments as UTC, as iCalendar wants
// for CREATED, COMPLETED and DTSTAMP. `zone` is the one local times are in: the system's,
// taken once for a whole file, because asking the C library for local time looks at the
// zone's file again for each moment.
namespace ical_time {

[[nodiscard]] icaltimetype dateValue(QDate day);
// The moment in UTC, to the second (iCalendar has no fractions); none for an invalid moment.
[[nodiscard]] std::optional<icaltimetype> utcValue(
    const LocalDateTime &moment, const QTimeZone &zone);
[[nodiscard]] icaltimetype utcValue(const QDateTime &moment);
// What the moment reads as after going to UTC and back: the fraction of the second is gone,
// and a wall-clock time that a daylight-saving change skips has moved.
[[nodiscard]] std::optional<LocalDateTime> throughUtc(
    const LocalDateTime &moment, const QTimeZone &zone);

// The local wall-clock moment of a time value of `property`: a DATE is its midnight, UTC and
// zoned times are converted to `zone`, floating times are taken as they read. A TZID is looked
// up among the calendar's own time zones, then among the system's.
[[nodiscard]] std::optional<LocalDateTime> localMoment(
    const icalproperty *property, const QTimeZone &zone);
// The local day of that moment.
[[nodiscard]] std::optional<QDate> localDay(const icalproperty *property, const QTimeZone &zone);
// A moment given in seconds since the epoch, in `zone`.
[[nodiscard]] LocalDateTime fromEpoch(qint64 seconds, const QTimeZone &zone);

} // namespace ical_time
