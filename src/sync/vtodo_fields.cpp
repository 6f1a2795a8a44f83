/*
 * Decides which to-do fields the standard VTODO properties carry exactly, and encodes the rest as
 * JSON. Each standardView gives what a field reads back as from the standard properties alone. The
 * writer compares that with the real value to decide whether an exact JSON copy is needed.
 * json::of builds those values and the json readers parse them back, rejecting any shape that does
 * not match. exactValue and writeExactValue move them in and out of X- properties.
 */
#include "vtodo_fields.h"

#include "ical_handle.h"
#include "ical_time.h"
#include "models/json_text.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>

namespace vtodo_fields {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Only a view: it stays valid only while bytes lives. of(QString) copies it into a JSON string
// within the same full expression.
boost::json::string_view utf8(const QByteArray &bytes)
{
    return { bytes.constData(), size_t(bytes.size()) };
}

QString textOf(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const boost::json::value *member(const boost::json::value &value, std::string_view key)
{
    const boost::json::object *object = value.if_object();
    return object ? object->if_contains(key) : nullptr;
}

// A missing member, a value that is not an integer, or a number outside int range all give
// nothing.
std::optional<int> intMember(const boost::json::value &value, std::string_view key)
{
    const boost::json::value *found = member(value, key);
    if (!found)
        return std::nullopt;
    const std::optional<qint64> number = json::integer(*found);
    if (!number || *number < std::numeric_limits<int>::min()
        || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

// A moment that may be null: nothing when the value is neither null nor a moment.
std::optional<std::optional<LocalDateTime>> optionalMoment(const boost::json::value *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_null())
        return std::optional<LocalDateTime>();
    if (const std::optional<LocalDateTime> moment = json::moment(*value))
        return std::optional<LocalDateTime>(*moment);
    return std::nullopt;
}

} // namespace

// A non-repeating to-do uses entries. A repeating one uses occurrences when it has a recurrence
// rule, and mainStatus otherwise.
TickForm tickForm(RepeatRule rule, bool hasRecurrenceRule)
{
    if (rule == RepeatRule::none)
        return TickForm::entries;
    return hasRecurrenceRule ? TickForm::occurrences : TickForm::mainStatus;
}

// A deadline on or before the task day gives no DUE, because the standard requires DUE to come
// after DTSTART.
std::optional<QDate> dueDay(const Deadline &deadline, bool repeats, QDate taskDay)
{
    if (deadline.type != DeadlineType::specificDate || !deadline.date || repeats
        || deadline.date->date() <= taskDay)
        return std::nullopt;
    return deadline.date->date();
}

// What a deadline reads back as from DUE alone: a specific date at midnight, or the default
// Deadline when no DUE is written.
Deadline standardView(const Deadline &deadline, bool repeats, QDate taskDay)
{
    if (const std::optional<QDate> day = dueDay(deadline, repeats, taskDay))
        return { DeadlineType::specificDate, LocalDateTime(*day) };
    return {};
}

// An uncompleted completion loses its moment. A completed one keeps its moment only as it comes
// back through UTC in zone, which may be nothing.
Completion standardView(const Completion &completion, const QTimeZone &zone)
{
    if (!completion.isCompleted || !completion.completedAt)
        return { completion.isCompleted, std::nullopt };
    return { true, ical_time::throughUtc(*completion.completedAt, zone) };
}

// Minutes past midnight, so 7:05 gives 425. An hour outside 0 to 23 or a minute outside 0 to 59
// gives nothing.
std::optional<int> reminderMinutes(const std::optional<TimeOfDay> &reminder)
{
    if (!reminder || reminder->hour < 0 || reminder->hour > 23 || reminder->minute < 0
        || reminder->minute > 59)
        return std::nullopt;
    return reminder->hour * 60 + reminder->minute;
}

// Only a valid reminder survives the alarm round trip; an invalid one reads back as no reminder.
std::optional<TimeOfDay> standardView(const std::optional<TimeOfDay> &reminder)
{
    if (!reminderMinutes(reminder))
        return std::nullopt;
    return reminder;
}

// Text that does not parse reads back as nothing, so it always differs from the text and the
// writer stores it exactly.
std::optional<QString> momentView(const std::optional<QString> &text, const QTimeZone &zone)
{
    if (!text)
        return std::nullopt;
    const std::optional<LocalDateTime> moment = LocalDateTime::parseIso(*text);
    if (!moment)
        return std::nullopt;
    if (const std::optional<LocalDateTime> back = ical_time::throughUtc(*moment, zone))
        return back->toIsoString();
    return std::nullopt;
}

namespace json {

boost::json::value of(const QString &text)
{
    return boost::json::string(utf8(text.toUtf8()));
}

boost::json::value of(const QStringList &texts)
{
    boost::json::array array;
    array.reserve(size_t(texts.size()));
    for (const QString &text : texts)
        array.push_back(of(text));
    return array;
}

// An absent moment becomes JSON null; otherwise the moment is written as its ISO text.
boost::json::value of(const std::optional<LocalDateTime> &moment)
{
    if (!moment)
        return nullptr;
    return of(moment->toIsoString());
}

// These keys must match the ones json::repeat reads back.
boost::json::value of(const RepeatFields &fields)
{
    boost::json::array weekdays;
    for (const int weekday : fields.weekdays)
        weekdays.push_back(weekday);
    return boost::json::object { { "repeatRule", int(fields.rule) }, { "repeatWeekdays", weekdays },
        { "repeatMonthDay", fields.monthDay }, { "repeatYearMonth", fields.yearMonth },
        { "repeatYearDay", fields.yearDay } };
}

boost::json::value of(const Deadline &deadline)
{
    return boost::json::object { { "deadlineType", int(deadline.type) },
        { "deadlineDate", of(deadline.date) } };
}

boost::json::value of(const TimeOfDay &time)
{
    return boost::json::object { { "hour", time.hour }, { "minute", time.minute } };
}

boost::json::value of(const Completion &completion)
{
    return boost::json::object { { "isCompleted", completion.isCompleted },
        { "completedAt", of(completion.completedAt) } };
}

// Any value that is not a JSON string gives nothing.
std::optional<QString> text(const boost::json::value &value)
{
    if (const boost::json::string *string = value.if_string())
        return textOf(*string);
    return std::nullopt;
}

// One element that is not a string rejects the whole array.
std::optional<QStringList> texts(const boost::json::value &value)
{
    const boost::json::array *array = value.if_array();
    if (!array)
        return std::nullopt;
    QStringList list;
    list.reserve(qsizetype(array->size()));
    for (const boost::json::value &element : *array) {
        const std::optional<QString> item = text(element);
        if (!item)
            return std::nullopt;
        list.append(*item);
    }
    return list;
}

std::optional<LocalDateTime> moment(const boost::json::value &value)
{
    const boost::json::string *string = value.if_string();
    if (!string)
        return std::nullopt;
    return LocalDateTime::parseIso(std::string_view(string->data(), string->size()));
}

// Accepts int64, or uint64 up to the qint64 maximum. A double, such as 3.0, is rejected.
std::optional<qint64> integer(const boost::json::value &value)
{
    if (const std::int64_t *number = value.if_int64())
        return qint64(*number);
    if (const std::uint64_t *number = value.if_uint64();
        number && *number <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(*number);
    return std::nullopt;
}

// All five members must be present with the right types. The rule must lie between 0 and yearly,
// and each weekday must fit in an int.
std::optional<RepeatFields> repeat(const boost::json::value &value)
{
    const std::optional<int> rule = intMember(value, "repeatRule");
    const boost::json::value *weekdayValues = member(value, "repeatWeekdays");
    const std::optional<int> monthDay = intMember(value, "repeatMonthDay");
    const std::optional<int> yearMonth = intMember(value, "repeatYearMonth");
    const std::optional<int> yearDay = intMember(value, "repeatYearDay");
    if (!rule || *rule < 0 || *rule > int(RepeatRule::yearly) || !weekdayValues
        || !weekdayValues->is_array() || !monthDay || !yearMonth || !yearDay)
        return std::nullopt;
    RepeatFields fields { RepeatRule(*rule), {}, *monthDay, *yearMonth, *yearDay };
    for (const boost::json::value &element : weekdayValues->get_array()) {
        const std::optional<qint64> weekday = integer(element);
        if (!weekday || *weekday < std::numeric_limits<int>::min()
            || *weekday > std::numeric_limits<int>::max())
            return std::nullopt;
        fields.weekdays.append(int(*weekday));
    }
    return fields;
}

// deadlineDate may be null but must be present; a missing one rejects the whole value.
std::optional<Deadline> deadline(const boost::json::value &value)
{
    const std::optional<int> type = intMember(value, "deadlineType");
    const auto date = optionalMoment(member(value, "deadlineDate"));
    if (!type || *type < 0 || *type > int(DeadlineType::specificDate) || !date)
        return std::nullopt;
    return Deadline { DeadlineType(*type), *date };
}

// Unlike reminderMinutes, this does not check the range of hour or minute.
std::optional<TimeOfDay> timeOfDay(const boost::json::value &value)
{
    const std::optional<int> hour = intMember(value, "hour");
    const std::optional<int> minute = intMember(value, "minute");
    if (!hour || !minute)
        return std::nullopt;
    return TimeOfDay { *hour, *minute };
}

// isCompleted must be a JSON boolean. completedAt must be present, either null or a moment.
std::optional<Completion> completion(const boost::json::value &value)
{
    const boost::json::value *isCompleted = member(value, "isCompleted");
    const auto completedAt = optionalMoment(member(value, "completedAt"));
    if (!isCompleted || !isCompleted->is_bool() || !completedAt)
        return std::nullopt;
    return Completion { isCompleted->get_bool(), *completedAt };
}

} // namespace json

// Reads the first X- property with this name. A missing property, null text or text that is not
// valid JSON gives nothing rather than an error.
std::optional<boost::json::value> exactValue(const icalcomponent *component, const char *name)
{
    const icalproperty *property = ical::firstX(component, name);
    if (!property)
        return std::nullopt;
    const char *text = icalproperty_get_x(property);
    if (!text)
        return std::nullopt;
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    if (error)
        return std::nullopt;
    return value;
}

namespace {

// The JSON text with every escape but \" and \u written as \u: no backslash in it stands
// before a backslash or an "n". Python's icalendar 4 unescapes an X- value's TEXT twice, and
// then "\\\\" and "\\n" would reach the JSON reader as something else.
QByteArray withUnicodeEscapes(const QByteArray &json)
{
    // Text without a backslash has no escapes, so it is returned as it is.
    if (!json.contains('\\'))
        return json;
    QByteArray out;
    out.reserve(json.size() + 16);
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json.at(at);
        // A backslash at the very end is copied unchanged.
        if (c != '\\' || at + 1 == json.size()) {
            out.append(c);
            continue;
        }
        const char escaped = json.at(++at);
        static constexpr std::pair<char, const char *> kUnicode[]
            = { { '\\', "\\u005c" }, { 'n', "\\u000a" }, { 'r', "\\u000d" }, { 't', "\\u0009" },
                  { 'b', "\\u0008" }, { 'f', "\\u000c" }, { '/', "/" } };
        const auto *unicode = std::find_if(std::begin(kUnicode), std::end(kUnicode),
            [escaped](const auto &entry) { return entry.first == escaped; });
        if (unicode != std::end(kUnicode))
            out.append(unicode->second);
        else
            out.append('\\').append(escaped);
    }
    return out;
}

} // namespace

void writeExactValue(icalcomponent *component, const char *name, const boost::json::value &value)
{
    // Serializes the value, rewrites its escapes, and adds the result as an X- property with the
    // given name.
    ical::addX(component, name, withUnicodeEscapes(json_text::serialize(value)));
}

} // namespace vtodo_fields
