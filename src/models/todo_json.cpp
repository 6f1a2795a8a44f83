#include "todo.h"

#include "json_fields.h"
#include "json_text.h"
#include "json_writer.h"
#include "packed_date_text.h"
#include "text_pool.h"

using namespace json_fields;

namespace {

template <typename Enum> Enum enumAt(const Fields &object, std::string_view key, int count)
{
    const int index = requireInt(object, key);
    if (index < 0 || index >= count)
        fail(key, "index out of range");
    return Enum(index);
}

std::optional<TimeOfDay> readTimeOfDay(const Fields &object)
{
    const boost::json::value *value = find(object, "reminderTime");
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        fail("reminderTime", "expected an object");
    const boost::json::object &time = value->get_object();
    return TimeOfDay { requireInt(time, "hour"), requireInt(time, "minute") };
}

QList<int> readWeekdays(const Fields &object)
{
    QList<int> weekdays;
    if (const boost::json::value *value = find(object, "repeatWeekdays")) {
        if (!value->is_array())
            fail("repeatWeekdays", "expected an array");
        for (const boost::json::value &element : value->get_array())
            weekdays.append(toInt(element, "repeatWeekdays"));
    }
    return weekdays;
}

CompletedDates readCompletedDates(const Fields &object)
{
    CompletedDates dates;
    if (const boost::json::value *value = find(object, "completedDates")) {
        if (!value->is_array())
            fail("completedDates", "expected an array");
        const boost::json::array &array = value->get_array();
        dates.reserve(qsizetype(array.size()));
        for (const boost::json::value &element : array) {
            if (!element.is_string())
                fail("completedDates", "expected a string");
            dates.appendUtf8(element.get_string());
        }
    }
    return dates;
}

CompletionTimestamps readTimestamps(const Fields &object)
{
    CompletionTimestamps timestamps;
    if (const boost::json::value *value = find(object, "completedTimestamps")) {
        if (!value->is_object())
            fail("completedTimestamps", "expected an object");
        const boost::json::object &map = value->get_object();
        timestamps.reserve(qsizetype(map.size()));
        for (const boost::json::key_value_pair &entry : map) {
            if (!entry.value().is_string())
                fail("completedTimestamps", "expected string values");
            // A parsed JSON object holds each key once.
            timestamps.appendNewUtf8(entry.key(), entry.value().get_string());
        }
    }
    return timestamps;
}

// A record holds three date-times and a file tens of thousands of records: those in the
// years that the packed form takes, nearly all, are written without making a text of each.
void writeDateTime(JsonWriter &out, const LocalDateTime &value)
{
    const std::optional<quint32> day = packed_date_text::packDay(value.date());
    if (!day) {
        out.string(value.toIsoString());
        return;
    }
    const quint64 moment
        = quint64(*day) << packed_date_text::kMicrosBits | quint64(value.microsOfDay());
    char text[packed_date_text::kMaxTextLength];
    out.string(std::string_view(text, size_t(packed_date_text::writeMoment(moment, text))));
}

void writeOptionalDateTime(JsonWriter &out, const std::optional<LocalDateTime> &value)
{
    if (value)
        writeDateTime(out, *value);
    else
        out.null();
}

} // namespace

Todo Todo::fromJson(const boost::json::value &json, TextPool *pool)
{
    if (!json.is_object())
        fail("todo", "expected an object");
    static constexpr std::array<std::string_view, 21> kKeys
        = { "id", "title", "notes", "colorValue", "taskDate", "deadlineType", "deadlineDate",
              "reminderTime", "repeatRule", "repeatWeekdays", "repeatMonthDay", "repeatYearMonth",
              "repeatYearDay", "isCompleted", "focusMinutes", "totalFocusedSeconds", "tags",
              "completedDates", "completedTimestamps", "completedAt", "createdAt" };
    const Fields object(json.as_object(), kKeys);
    Todo todo;
    todo.id = requireString(object, "id");
    todo.title = requireString(object, "title");
    todo.notes = optionalString(object, "notes").value_or(QString());
    todo.colorValue = requireInt64(object, "colorValue");
    todo.createdAt = requireDateTime(object, "createdAt");
    todo.taskDate = optionalDateTime(object, "taskDate").value_or(todo.createdAt);
    todo.deadlineType = enumAt<DeadlineType>(object, "deadlineType", 2);
    todo.deadlineDate = optionalDateTime(object, "deadlineDate");
    todo.reminderTime = readTimeOfDay(object);
    todo.repeatRule = enumAt<RepeatRule>(object, "repeatRule", 5);
    todo.repeatWeekdays = readWeekdays(object);
    todo.repeatMonthDay = optionalInt(object, "repeatMonthDay").value_or(1);
    todo.repeatYearMonth = optionalInt(object, "repeatYearMonth").value_or(1);
    todo.repeatYearDay = optionalInt(object, "repeatYearDay").value_or(1);
    todo.isCompleted = optionalBool(object, "isCompleted").value_or(false);
    todo.focusMinutes = optionalInt(object, "focusMinutes").value_or(25);
    todo.totalFocusedSeconds = optionalInt64(object, "totalFocusedSeconds").value_or(0);
    todo.tags = stringList(object, "tags", pool);
    todo.completedDates = readCompletedDates(object);
    todo.completedTimestamps = readTimestamps(object);
    todo.completedAt = optionalDateTime(object, "completedAt");
    return todo;
}

void Todo::writeJson(JsonWriter &out) const
{
    out.beginObject();
    out.key("id");
    out.string(id);
    out.key("title");
    out.string(title);
    out.key("notes");
    out.string(notes);
    out.key("colorValue");
    out.number(colorValue);
    out.key("taskDate");
    writeDateTime(out, taskDate);
    out.key("deadlineType");
    out.number(int(deadlineType));
    out.key("deadlineDate");
    writeOptionalDateTime(out, deadlineDate);
    out.key("reminderTime");
    if (reminderTime) {
        out.beginObject();
        out.key("hour");
        out.number(reminderTime->hour);
        out.key("minute");
        out.number(reminderTime->minute);
        out.endObject();
    } else {
        out.null();
    }
    out.key("repeatRule");
    out.number(int(repeatRule));
    out.key("repeatWeekdays");
    out.beginArray();
    for (int weekday : repeatWeekdays)
        out.number(weekday);
    out.endArray();
    out.key("repeatMonthDay");
    out.number(repeatMonthDay);
    out.key("repeatYearMonth");
    out.number(repeatYearMonth);
    out.key("repeatYearDay");
    out.number(repeatYearDay);
    out.key("isCompleted");
    out.boolean(isCompleted);
    out.key("focusMinutes");
    out.number(focusMinutes);
    out.key("totalFocusedSeconds");
    out.number(totalFocusedSeconds);
    out.key("tags");
    out.beginArray();
    for (const QString &tag : tags)
        out.string(tag);
    out.endArray();
    out.key("completedDates");
    out.beginArray();
    completedDates.forEachUtf8([&out](std::string_view key) { out.string(key); });
    out.endArray();
    // Each key once: the history holds each text once, and every text in it was UTF-8 or a
    // date, so no two of them become the same UTF-8.
    out.key("completedTimestamps");
    out.beginObject();
    completedTimestamps.forEachUtf8([&out](std::string_view key, std::string_view moment) {
        out.textKey(key);
        out.string(moment);
    });
    out.endObject();
    out.key("completedAt");
    writeOptionalDateTime(out, completedAt);
    out.key("createdAt");
    writeDateTime(out, createdAt);
    out.endObject();
}

void Todo::toJson(boost::json::object &out) const
{
    // One writer holds the record's keys and forms; the record as a value is read back from
    // its text.
    JsonWriter writer;
    writeJson(writer);
    out = json_text::parse(writer.take()).as_object();
}
