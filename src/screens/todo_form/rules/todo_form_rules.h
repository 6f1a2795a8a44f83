#pragma once

#include "models/todo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the to-do form's fields: the yearly day list, weekday chips, tags, the checks
// run on saving and the ranges of its date pickers.
namespace todo_form {

// What the check of a text field found on saving; the page shows a message for each.
enum class FieldError { none, titleMissing, focusMinutesMissing, focusMinutesNotANumber };

// Days a month can have for the yearly rule: February always has 29, so that a yearly to-do
// can fall on 29 February. A month outside 1 … 12, from a hand-edited file, offers 31.
[[nodiscard]] int getDaysInMonth(int month);
// The yearly day after switching to `month`: kept when the month has it, else that month's
// last day (31 becomes 29 for February).
[[nodiscard]] int yearDayForMonth(int day, int month);

// The weekday chips select in the order tapped; the list is not sorted. The last selected
// weekday cannot be deselected, so a weekly to-do always has a weekday.
[[nodiscard]] QList<int> setWeekdaySelected(const QList<int> &weekdays, int weekday, bool selected);

// Checked only when saving. A title of blanks passes and is saved as typed.
[[nodiscard]] FieldError titleError(const QString &text);
[[nodiscard]] FieldError focusMinutesError(const QString &text);

struct TagEntry
{
    QStringList tags;
    bool clearInput = false; // the input box empties only when a tag was added
};

// Adds the trimmed text unless it is blank or already there (compared exactly, case included).
[[nodiscard]] TagEntry addTag(const QStringList &tags, const QString &text);
[[nodiscard]] QStringList removeTag(const QStringList &tags, const QString &tag);
// The stored tags offered under "已有标签:": those the form does not have yet, in store order.
[[nodiscard]] QStringList suggestedTags(const QStringList &allTags, const QStringList &formTags);

struct DateRange
{
    QDate first;
    QDate last;

    [[nodiscard]] QDate clamp(QDate day) const { return qBound(first, day, last); }
};

// 1 January 2000 to 1 January 2100.
[[nodiscard]] DateRange taskDateRange();
// From today to 3650 calendar days ahead.
[[nodiscard]] DateRange deadlineDateRange(QDate today);
// Where the deadline picker opens: the deadline, or today when there is none; a deadline
// already past opens on today, the first day the picker allows.
[[nodiscard]] QDate deadlinePickerStart(std::optional<QDate> deadline, QDate today);

// The hour and minute of `now`, for "设为当前" and for a time picker with nothing to preset.
[[nodiscard]] TimeOfDay timeOfDayOf(const LocalDateTime &now);

} // namespace todo_form
