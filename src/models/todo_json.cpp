#include "todo.h"

#include "json_fields.h"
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

boost::json::value optionalDateTimeJson(const std::optional<LocalDateTime> &value)
{
    if (!value)
        return nullptr;
    return toJson(value->toIsoString());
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

void Todo::toJson(boost::json::object &out) const
{
    out.reserve(21);
    out.emplace("id", json_fields::toJson(id));
    out.emplace("title", json_fields::toJson(title));
    out.emplace("notes", json_fields::toJson(notes));
    out.emplace("colorValue", colorValue);
    out.emplace("taskDate", json_fields::toJson(taskDate.toIsoString()));
    out.emplace("deadlineType", int(deadlineType));
    out.emplace("deadlineDate", optionalDateTimeJson(deadlineDate));
    if (reminderTime) {
        boost::json::object time;
        time.emplace("hour", reminderTime->hour);
        time.emplace("minute", reminderTime->minute);
        out.emplace("reminderTime", std::move(time));
    } else {
        out.emplace("reminderTime", nullptr);
    }
    out.emplace("repeatRule", int(repeatRule));
    boost::json::array weekdays;
    for (int weekday : repeatWeekdays)
        weekdays.emplace_back(weekday);
    out.emplace("repeatWeekdays", std::move(weekdays));
    out.emplace("repeatMonthDay", repeatMonthDay);
    out.emplace("repeatYearMonth", repeatYearMonth);
    out.emplace("repeatYearDay", repeatYearDay);
    out.emplace("isCompleted", isCompleted);
    out.emplace("focusMinutes", focusMinutes);
    out.emplace("totalFocusedSeconds", totalFocusedSeconds);
    out.emplace("tags", json_fields::toJson(tags));
    boost::json::array dates;
    dates.reserve(size_t(completedDates.size()));
    completedDates.forEachUtf8([&dates](std::string_view key) { dates.emplace_back(key); });
    out.emplace("completedDates", std::move(dates));
    boost::json::object timestamps;
    timestamps.reserve(size_t(completedTimestamps.size()));
    completedTimestamps.forEachUtf8([&timestamps](std::string_view key, std::string_view moment) {
        timestamps.emplace(key, moment);
    });
    out.emplace("completedTimestamps", std::move(timestamps));
    out.emplace("completedAt", optionalDateTimeJson(completedAt));
    out.emplace("createdAt", json_fields::toJson(createdAt.toIsoString()));
}
