/*
 * Converts between libical time values and LocalDateTime or QDateTime. localMoment reads a
 * property's time and keeps an all-day value as a date and a zoneless time as floating wall-clock
 * fields. A time with a zone becomes epoch seconds, read back as the wall clock of the caller's
 * zone. The utcValue helpers go the other way through QDateTime.
 */
#include "ical_time.h"

#include <QDateTime>

namespace ical_time {

namespace {

icaltimezone *zoneNamed(const icalproperty *property, const char *tzid)
{
    icalcomponent *owner = icalproperty_get_parent(property);
    // A TZID is looked up in the enclosing VCALENDAR's time zones first, and only then among
    // libical's built-in zones.
    while (owner && icalcomponent_isa(owner) != ICAL_VCALENDAR_COMPONENT)
        owner = icalcomponent_get_parent(owner);
    if (owner) {
        if (icaltimezone *zone = icalcomponent_get_timezone(owner, tzid))
            return zone;
    }
    return icaltimezone_get_builtin_timezone(tzid);
}

icaltimetype timeValueOf(const icalproperty *property)
{
    icalvalue *value = icalproperty_get_value(property);
    if (!value)
        return icaltime_null_time();
    switch (icalvalue_isa(value)) {
    case ICAL_DATE_VALUE:
        return icalvalue_get_date(value);
    case ICAL_DATETIME_VALUE:
        return icalvalue_get_datetime(value);
    case ICAL_DATETIMEDATE_VALUE:
        return icalvalue_get_datetimedate(value);
    case ICAL_DATETIMEPERIOD_VALUE:
        // A period has no single day; its null time says so.
        return icalvalue_get_datetimeperiod(value).time;
    default:
        return icaltime_null_time();
    }
}

QDateTime inZone(const LocalDateTime &moment, const QTimeZone &zone)
{
    // Microseconds are cut down to whole milliseconds, the precision QTime holds.
    return QDateTime(
        moment.date(), QTime::fromMSecsSinceStartOfDay(int(moment.microsOfDay() / 1000)), zone);
}

} // namespace

icaltimetype dateValue(QDate day)
{
    icaltimetype value = icaltime_null_date();
    value.year = day.year();
    value.month = day.month();
    value.day = day.day();
    return value;
}

std::optional<icaltimetype> utcValue(const LocalDateTime &moment, const QTimeZone &zone)
{
    if (!moment.isValid())
        return std::nullopt;
    return utcValue(inZone(moment, zone));
}

icaltimetype utcValue(const QDateTime &moment)
{
    // Whole seconds only; libical's UTC zone marks the result as a UTC date-time.
    return icaltime_from_timet_with_zone(
        time_t(moment.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

std::optional<LocalDateTime> throughUtc(const LocalDateTime &moment, const QTimeZone &zone)
{
    if (!moment.isValid())
        return std::nullopt;
    // The result is what a reader gets after the time is stored as UTC and read back, to whole
    // seconds.
    return fromEpoch(inZone(moment, zone).toSecsSinceEpoch(), zone);
}

LocalDateTime fromEpoch(qint64 seconds, const QTimeZone &zone)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds, zone);
    return LocalDateTime(local.date(), qint64(local.time().msecsSinceStartOfDay()) * 1000);
}

std::optional<LocalDateTime> localMoment(const icalproperty *property, const QTimeZone &localZone)
{
    const icaltimetype time = timeValueOf(property);
    // Null or invalid times give nothing, including periods and values of other types.
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return std::nullopt;
    if (time.is_date)
        return LocalDateTime(time.year, time.month, time.day);
    const icaltimezone *zone = time.zone;
    if (!zone) {
        icalparameter *tzid = icalproperty_get_first_parameter(
            const_cast<icalproperty *>(property), ICAL_TZID_PARAMETER);
        if (tzid)
            zone = zoneNamed(property, icalparameter_get_tzid(tzid));
    }
    // A time with no zone, or with a TZID found neither in the calendar nor built in, is floating
    // and kept as its wall-clock fields.
    if (!zone)
        return LocalDateTime(time.year, time.month, time.day, time.hour, time.minute, time.second);
    return fromEpoch(qint64(icaltime_as_timet_with_zone(time, zone)), localZone);
}

std::optional<QDate> localDay(const icalproperty *property, const QTimeZone &zone)
{
    if (const std::optional<LocalDateTime> moment = localMoment(property, zone))
        return moment->date();
    return std::nullopt;
}

} // namespace ical_time
