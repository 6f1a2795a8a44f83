#pragma once

#include "completed_dates.h"
#include "completion_timestamps.h"
#include "local_date_time.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

class JsonWriter;
#include <utility>

class TextPool;

namespace boost::json {
class object;
class value;
} // namespace boost::json

enum class RepeatRule { none = 0, daily = 1, weekly = 2, monthly = 3, yearly = 4 };
enum class DeadlineType { permanent = 0, specificDate = 1 };

struct TimeOfDay
{
    int hour = 0;
    int minute = 0;
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

// One to-do item. A value: every change makes a new record that replaces the old one.
struct Todo
{
    QString id;
    QString title;
    QString notes;
    qint64 colorValue = 0;
    LocalDateTime taskDate;
    DeadlineType deadlineType = DeadlineType::permanent;
    std::optional<LocalDateTime> deadlineDate;
    std::optional<TimeOfDay> reminderTime;
    RepeatRule repeatRule = RepeatRule::none;
    QList<int> repeatWeekdays;
    int repeatMonthDay = 1;
    int repeatYearMonth = 1;
    int repeatYearDay = 1;
    bool isCompleted = false;
    int focusMinutes = 25;
    qint64 totalFocusedSeconds = 0;
    QStringList tags;
    CompletedDates completedDates;
    CompletionTimestamps completedTimestamps;
    std::optional<LocalDateTime> completedAt;
    LocalDateTime createdAt;

    // The ARGB colour; the stored integer may carry bits above 32 that a colour ignores.
    quint32 color() const { return quint32(colorValue & 0xFFFFFFFF); }

    // Done on the day of `date`: the flag for a one-off to-do, the day's key otherwise.
    bool isCompletedForDate(const LocalDateTime &date) const;
    // Ticked off or back on for the day of `date`; `now` is recorded as the moment of ticking.
    Todo toggleCompletionForDate(const LocalDateTime &date, const LocalDateTime &now) const;

    // Throws FormatError when a required value is missing or of the wrong kind.
    // `pool`, when given, shares recurring texts (tags) between records.
    static Todo fromJson(const boost::json::value &json, TextPool *pool = nullptr);
    // The record as todos.json stores it: its keys in this order, in the forms below.
    void writeJson(JsonWriter &out) const;
    void toJson(boost::json::object &out) const;

    friend bool operator==(const Todo &, const Todo &) = default;
};

// Does the to-do show on the day of `date`?
bool isTodoOnDate(const Todo &todo, QDate date);
// Does the repeat rule take in the day of `date`, leaving the task date aside? Only the days
// after the task date count for isTodoOnDate; a rule of none takes in no day.
bool repeatRuleMatches(const Todo &todo, QDate date);

// Named-value changes for Todo::copyWith: an unset member keeps the copied record's value.
// Every member is a Qt container, a string or a plain value, so a list of to-dos may move
// its records by copying their bytes when it grows: reading a large file appends thousands.
Q_DECLARE_TYPEINFO(Todo, Q_RELOCATABLE_TYPE);

struct TodoChanges
{
    std::optional<QString> title;
    std::optional<QString> notes;
    std::optional<qint64> colorValue;
    std::optional<LocalDateTime> taskDate;
    std::optional<DeadlineType> deadlineType;
    std::optional<LocalDateTime> deadlineDate;
    std::optional<TimeOfDay> reminderTime;
    std::optional<RepeatRule> repeatRule;
    std::optional<QList<int>> repeatWeekdays;
    std::optional<int> repeatMonthDay;
    std::optional<int> repeatYearMonth;
    std::optional<int> repeatYearDay;
    std::optional<bool> isCompleted;
    std::optional<int> focusMinutes;
    std::optional<qint64> totalFocusedSeconds;
    std::optional<QStringList> tags;
    std::optional<CompletedDates> completedDates;
    std::optional<CompletionTimestamps> completedTimestamps;
    std::optional<LocalDateTime> completedAt;
    bool clearCompletedAt = false;
};

// id and createdAt always stay; a given value replaces, an unset one keeps. So a copy can
// never clear deadlineDate or reminderTime; only completedAt has a clearing flag.
Todo copyWith(const Todo &todo, const TodoChanges &changes);

Q_DECLARE_METATYPE(Todo)
