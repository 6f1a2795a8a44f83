#include "todo_form_rules.h"

#include "models/text_trim.h"
#include "models/whole_number.h"

#include <array>

namespace todo_form {

int getDaysInMonth(int month)
{
    static constexpr std::array<int, 12> days { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 31;
    return days[month - 1];
}

int yearDayForMonth(int day, int month)
{
    return qMin(day, getDaysInMonth(month));
}

QList<int> setWeekdaySelected(const QList<int> &weekdays, int weekday, bool selected)
{
    QList<int> result = weekdays;
    if (selected && !result.contains(weekday))
        result.append(weekday);
    else if (!selected && result.size() > 1)
        result.removeAll(weekday);
    return result;
}

FieldError titleError(const QString &text)
{
    return text.isEmpty() ? FieldError::titleMissing : FieldError::none;
}

FieldError focusMinutesError(const QString &text)
{
    if (text.isEmpty())
        return FieldError::focusMinutesMissing;
    if (!parseWholeNumber(text))
        return FieldError::focusMinutesNotANumber;
    return FieldError::none;
}

TagEntry addTag(const QStringList &tags, const QString &text)
{
    const QString tag = trimWhitespace(text);
    if (tag.isEmpty() || tags.contains(tag))
        return { tags, false };
    return { tags + QStringList { tag }, true };
}

QStringList removeTag(const QStringList &tags, const QString &tag)
{
    QStringList result = tags;
    result.removeAll(tag);
    return result;
}

QStringList suggestedTags(const QStringList &allTags, const QStringList &formTags)
{
    QStringList result;
    for (const QString &tag : allTags) {
        if (!formTags.contains(tag))
            result.append(tag);
    }
    return result;
}

DateRange taskDateRange()
{
    return { QDate(2000, 1, 1), QDate(2100, 1, 1) };
}

DateRange deadlineDateRange(QDate today)
{
    return { today, today.addDays(3650) };
}

QDate deadlinePickerStart(std::optional<QDate> deadline, QDate today)
{
    return deadlineDateRange(today).clamp(deadline.value_or(today));
}

TimeOfDay timeOfDayOf(const LocalDateTime &now)
{
    return { now.hour(), now.minute() };
}

} // namespace todo_form
