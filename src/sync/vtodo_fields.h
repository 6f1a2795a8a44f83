#pragma once

#include "models/todo.h"
#include "todo_recurrence.h"

#include <boost/json/value.hpp>
#include <libical/ical.h>

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <optional>

// The pieces of a to-do that travel together, each with its standard view: what reading its
// standard iCalendar properties back gives. Where that differs from the piece, the piece's
// exact value goes into its X-ORVELLA- property (todo_vtodo.h), in the JSON form todos.json
// gives it.
namespace vtodo_fields {

inline constexpr char kTitle[] = "X-ORVELLA-TITLE";
inline constexpr char kNotes[] = "X-ORVELLA-NOTES";
inline constexpr char kTags[] = "X-ORVELLA-TAGS";
inline constexpr char kTaskDate[] = "X-ORVELLA-TASK-DATE";
inline constexpr char kCreated[] = "X-ORVELLA-CREATED";
inline constexpr char kRepeat[] = "X-ORVELLA-REPEAT";
inline constexpr char kDeadline[] = "X-ORVELLA-DEADLINE";
inline constexpr char kReminder[] = "X-ORVELLA-REMINDER";
inline constexpr char kCompletion[] = "X-ORVELLA-COMPLETION";
inline constexpr char kColor[] = "X-ORVELLA-COLOR";
inline constexpr char kFocusMinutes[] = "X-ORVELLA-FOCUS-MINUTES";
inline constexpr char kFocusedSeconds[] = "X-ORVELLA-FOCUSED-SECONDS";
// On an occurrence: the stored moment of its ticking.
inline constexpr char kCompletedAt[] = "X-ORVELLA-COMPLETED-AT";
// On the main component: a day ticked off that is no occurrence of its own, as
// [position in completedDates, date key, moment of ticking].
inline constexpr char kCompletedOn[] = "X-ORVELLA-COMPLETED-ON";
inline constexpr char kPrefix[] = "X-ORVELLA-";

// A colour for a to-do that names none: the form's first choice, blue.
inline constexpr qint64 kDefaultColor = 0xFF2196F3;

// How iCalendar holds the days a to-do was ticked off on.
enum class TickForm {
    // A to-do without a repeat rule: every tick is an entry on the main component.
    entries,
    // A to-do with an RRULE: the tick of one of its days is that day's completed occurrence,
    // any other an entry.
    occurrences,
    // A repeating to-do whose rule takes in no day has one day, its task date, which is the
    // main component's own: the tick of that day is the main component's status.
    mainStatus,
};
[[nodiscard]] TickForm tickForm(RepeatRule rule, bool hasRecurrenceRule);
[[nodiscard]] inline TickForm tickForm(
    const Todo &todo, const todo_recurrence::Recurrence &recurrence)
{
    return tickForm(todo.repeatRule, recurrence.rule.has_value());
}

struct Deadline
{
    DeadlineType type = DeadlineType::permanent;
    std::optional<LocalDateTime> date;

    [[nodiscard]] static Deadline of(const Todo &todo)
    {
        return { todo.deadlineType, todo.deadlineDate };
    }
    friend bool operator==(const Deadline &, const Deadline &) = default;
};
// The DUE of a deadline: its day, when iCalendar allows one there. A DUE of a repeating
// to-do would give every occurrence that length, and a DUE must come after DTSTART.
[[nodiscard]] std::optional<QDate> dueDay(const Deadline &deadline, bool repeats, QDate taskDay);
[[nodiscard]] Deadline standardView(const Deadline &deadline, bool repeats, QDate taskDay);

struct Completion
{
    bool isCompleted = false;
    std::optional<LocalDateTime> completedAt;

    [[nodiscard]] static Completion of(const Todo &todo)
    {
        return { todo.isCompleted, todo.completedAt };
    }
    friend bool operator==(const Completion &, const Completion &) = default;
};
[[nodiscard]] Completion standardView(const Completion &completion, const QTimeZone &zone);

// A reminder's time of day as an alarm that many minutes after the start of each occurrence's
// day; none for a time no day has, which Orvella never reminds of either.
[[nodiscard]] std::optional<int> reminderMinutes(const std::optional<TimeOfDay> &reminder);
[[nodiscard]] std::optional<TimeOfDay> standardView(const std::optional<TimeOfDay> &reminder);

// A stored moment as COMPLETED or CREATED gives it back, in its stored text.
[[nodiscard]] std::optional<QString> momentView(
    const std::optional<QString> &text, const QTimeZone &zone);

// The exact values in JSON, and back; a value of the wrong form reads as nothing.
namespace json {
boost::json::value of(const QString &text);
boost::json::value of(const QStringList &texts);
boost::json::value of(const std::optional<LocalDateTime> &moment);
boost::json::value of(const RepeatFields &fields);
boost::json::value of(const Deadline &deadline);
boost::json::value of(const TimeOfDay &time);
boost::json::value of(const Completion &completion);

std::optional<QString> text(const boost::json::value &value);
std::optional<QStringList> texts(const boost::json::value &value);
std::optional<LocalDateTime> moment(const boost::json::value &value);
std::optional<qint64> integer(const boost::json::value &value);
std::optional<RepeatFields> repeat(const boost::json::value &value);
std::optional<Deadline> deadline(const boost::json::value &value);
std::optional<TimeOfDay> timeOfDay(const boost::json::value &value);
std::optional<Completion> completion(const boost::json::value &value);
} // namespace json

// The exact value of the X- property `name`, when there is one and it is JSON.
[[nodiscard]] std::optional<boost::json::value> exactValue(
    const icalcomponent *component, const char *name);
void writeExactValue(icalcomponent *component, const char *name, const boost::json::value &value);

} // namespace vtodo_fields
