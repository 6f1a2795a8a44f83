/*
 * Translates a to-do's repeat settings to and from iCalendar recurrence. recurrenceOf builds at
 * most one libical rule through ruleOf, plus a flag to list the task day itself; read goes the
 * other way from a component's RRULE, RDATE, EXDATE and EXRULE through readRule, returning
 * Unsupported named after the first part the settings cannot express. standardView runs settings
 * through ruleOf and readRule to give their form after a round trip. Settings a rule leaves unsaid
 * are filled from the task day by defaultsFor.
 */
#include "todo_recurrence.h"

#include "ical_handle.h"
#include "ical_time.h"

#include <QStringList>

#include <algorithm>

RepeatFields RepeatFields::of(const Todo &todo)
{
    return { todo.repeatRule, todo.repeatWeekdays, todo.repeatMonthDay, todo.repeatYearMonth,
        todo.repeatYearDay };
}

void RepeatFields::applyTo(Todo &todo) const
{
    todo.repeatRule = rule;
    todo.repeatWeekdays = weekdays;
    todo.repeatMonthDay = monthDay;
    todo.repeatYearMonth = yearMonth;
    todo.repeatYearDay = yearDay;
}

RepeatFields RepeatFields::defaultsFor(RepeatRule rule, QDate taskDay)
{
    // Example: a task day that is a Friday the 15th of March gives weekdays {5}, monthDay 15,
    // yearMonth 3 and yearDay 15, whatever the rule.
    return { rule, { taskDay.dayOfWeek() }, taskDay.day(), taskDay.month(), taskDay.day() };
}

namespace todo_recurrence {

namespace {

// libical ends each BY array early with this value; a list whose first slot holds it is empty.
constexpr short kEnd = ICAL_RECURRENCE_ARRAY_MAX;

// Monday is 1 in Orvella and 2 in libical, which counts from Sunday.
short icalWeekday(int weekday)
{
    // Sunday 7 gives 7 % 7 + 1 = 1, Monday 1 gives 2, Saturday 6 gives 7.
    return short(weekday % 7 + 1);
}

int orvellaWeekday(int icalWeekday)
{
    // Sunday goes back to 7, any other day loses one, so libical's Tuesday 3 becomes 2.
    return icalWeekday == ICAL_SUNDAY_WEEKDAY ? 7 : icalWeekday - 1;
}

template <size_t N> QList<short> listOf(const short (&values)[N])
{
    QList<short> list;
    // Stops at the first end marker, or after all N slots when none is present.
    for (size_t i = 0; i < N && values[i] != kEnd; ++i)
        list.append(values[i]);
    return list;
}

QString joined(const QList<short> &values)
{
    QStringList texts;
    for (const short value : values)
        texts.append(QString::number(value));
    return texts.join(QLatin1Char(','));
}

icalrecurrencetype newRule(icalrecurrencetype_frequency frequency)
{
    icalrecurrencetype rule;
    // Clearing leaves every BY list empty, INTERVAL at 1, COUNT at 0 and no UNTIL, so a rule built
    // here passes unsupportedPart.
    icalrecurrencetype_clear(&rule);
    rule.freq = frequency;
    return rule;
}

// The parts of a rule that no Orvella rule has, whatever its frequency.
std::optional<Unsupported> unsupportedPart(const icalrecurrencetype &rule)
{
    if (rule.rscale)
        return Unsupported { QStringLiteral("RSCALE") };
    // An interval of 1 is the same as none, so only larger ones are refused; the first part found
    // in this order names the refusal.
    if (rule.interval > 1)
        return Unsupported { QStringLiteral("INTERVAL=%1").arg(rule.interval) };
    if (rule.count > 0)
        return Unsupported { QStringLiteral("COUNT") };
    if (!icaltime_is_null_time(rule.until))
        return Unsupported { QStringLiteral("UNTIL") };
    const std::pair<const short *, const char *> lists[]
        = { { rule.by_second, "BYSECOND" }, { rule.by_minute, "BYMINUTE" },
              { rule.by_hour, "BYHOUR" }, { rule.by_year_day, "BYYEARDAY" },
              { rule.by_week_no, "BYWEEKNO" }, { rule.by_set_pos, "BYSETPOS" } };
    for (const auto &[list, name] : lists) {
        if (list[0] != kEnd)
            return Unsupported { QString::fromLatin1(name) };
    }
    for (const short day : listOf(rule.by_day)) {
        // A position marks an nth weekday, such as 1MO for the first Monday or -1FR for the last
        // Friday; a plain weekday carries position 0.
        if (icalrecurrencetype_day_position(day) != 0)
            return Unsupported { QStringLiteral("BYDAY=%1%2")
                                     .arg(QString::number(icalrecurrencetype_day_position(day)),
                                         QString::fromLatin1(icalrecur_weekday_to_string(
                                             icalrecurrencetype_day_day_of_week(day)))) };
    }
    for (const short month : listOf(rule.by_month)) {
        // A leap month is named with a trailing L, as in BYMONTH=5L.
        if (icalrecurrencetype_month_is_leap(month))
            return Unsupported {
                QStringLiteral("BYMONTH=%1L").arg(icalrecurrencetype_month_month(month))
            };
    }
    return std::nullopt;
}

// Weekdays in the order of the week: a rule holds a set, which readers may reorder.
QList<int> weekSorted(const QList<int> &weekdays)
{
    QList<int> sorted;
    for (const int weekday : weekdays) {
        // Drops days outside 1-7 and repeats before sorting: {7, 1, 7, 9} gives {1, 7}.
        if (weekday >= 1 && weekday <= 7 && !sorted.contains(weekday))
            sorted.append(weekday);
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QList<int> weekdaysOf(const icalrecurrencetype &rule)
{
    QList<int> weekdays;
    for (const short day : listOf(rule.by_day))
        weekdays.append(orvellaWeekday(icalrecurrencetype_day_day_of_week(day)));
    return weekSorted(weekdays);
}

// The one value of a BY list that may hold at most one, within 1 … `last`; `fallback` when
// the list is empty.
std::variant<int, Unsupported> singleValue(
    const QList<short> &values, const char *name, int last, int fallback)
{
    if (values.isEmpty())
        return fallback;
    // Several values, or one outside 1 … last, are refused with all of them joined:
    // BYMONTHDAY=1,15, or BYMONTHDAY=-1 for the last day of the month.
    if (values.size() > 1 || values.first() < 1 || values.first() > last)
        return Unsupported { QStringLiteral("%1=%2").arg(QLatin1String(name), joined(values)) };
    return int(values.first());
}

std::variant<RepeatFields, Unsupported> readRule(const icalrecurrencetype &rule, QDate taskDay)
{
    if (const std::optional<Unsupported> unsupported = unsupportedPart(rule))
        return *unsupported;
    const QList<short> days = listOf(rule.by_day);
    const QList<short> monthDays = listOf(rule.by_month_day);
    const QList<short> months = listOf(rule.by_month);
    auto refuse = [](const char *name, const QList<short> &values) {
        return Unsupported { QStringLiteral("%1=%2").arg(QLatin1String(name), joined(values)) };
    };
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
    case ICAL_WEEKLY_RECURRENCE: {
        // Daily and weekly settings have no day-of-month or month, so either list refuses the
        // rule.
        if (!monthDays.isEmpty())
            return refuse("BYMONTHDAY", monthDays);
        if (!months.isEmpty())
            return refuse("BYMONTH", months);
        // Every day of the weekdays listed is what a weekly rule on them says.
        if (rule.freq == ICAL_DAILY_RECURRENCE && days.isEmpty())
            return RepeatFields::defaultsFor(RepeatRule::daily, taskDay);
        // A daily rule with BYDAY becomes weekly on those days; a weekly rule without BYDAY gets
        // an empty weekday list, which ruleOf writes back as a rule with no BYDAY.
        RepeatFields fields = RepeatFields::defaultsFor(RepeatRule::weekly, taskDay);
        fields.weekdays = weekdaysOf(rule);
        return fields;
    }
    case ICAL_MONTHLY_RECURRENCE: {
        // Monthly settings take a day number only, so any weekday, positioned or not, is refused.
        if (!days.isEmpty())
            return Unsupported { QStringLiteral("BYDAY") };
        if (!months.isEmpty())
            return refuse("BYMONTH", months);
        // Without BYMONTHDAY the task day's day of the month is used: FREQ=MONTHLY alone on a task
        // day that is the 15th repeats on the 15th.
        const auto monthDay = singleValue(monthDays, "BYMONTHDAY", 31, taskDay.day());
        if (const auto *unsupported = std::get_if<Unsupported>(&monthDay))
            return *unsupported;
        RepeatFields fields = RepeatFields::defaultsFor(RepeatRule::monthly, taskDay);
        fields.monthDay = std::get<int>(monthDay);
        return fields;
    }
    case ICAL_YEARLY_RECURRENCE: {
        if (!days.isEmpty())
            return Unsupported { QStringLiteral("BYDAY") };
        // A day of the month without a month is a day of every month.
        if (months.isEmpty() && !monthDays.isEmpty())
            return refuse("BYMONTHDAY", monthDays);
        // A missing BYMONTH or BYMONTHDAY comes from the task day: FREQ=YEARLY alone on the 15th
        // of March gives yearMonth 3, yearDay 15.
        const auto month = singleValue(months, "BYMONTH", 12, taskDay.month());
        if (const auto *unsupported = std::get_if<Unsupported>(&month))
            return *unsupported;
        const auto monthDay = singleValue(monthDays, "BYMONTHDAY", 31, taskDay.day());
        if (const auto *unsupported = std::get_if<Unsupported>(&monthDay))
            return *unsupported;
        RepeatFields fields = RepeatFields::defaultsFor(RepeatRule::yearly, taskDay);
        fields.yearMonth = std::get<int>(month);
        fields.yearDay = std::get<int>(monthDay);
        return fields;
    }
    default:
        // Any other frequency, such as hourly, is refused by its name.
        return Unsupported { QStringLiteral("FREQ=%1").arg(
            QLatin1String(icalrecur_freq_to_string(rule.freq))) };
    }
}

// The rule's days after the task date, for a rule that takes in at least one day.
std::optional<icalrecurrencetype> ruleOf(const RepeatFields &fields)
{
    switch (fields.rule) {
    case RepeatRule::none:
        return std::nullopt;
    case RepeatRule::daily:
        return newRule(ICAL_DAILY_RECURRENCE);
    case RepeatRule::weekly: {
        icalrecurrencetype rule = newRule(ICAL_WEEKLY_RECURRENCE);
        // An empty weekday list writes a weekly rule without BYDAY; only a non-empty list with no
        // valid day yields no rule at all.
        if (fields.weekdays.isEmpty())
            return rule;
        const QList<int> weekdays = weekSorted(fields.weekdays);
        if (weekdays.isEmpty())
            return std::nullopt;
        for (qsizetype i = 0; i < weekdays.size(); ++i)
            rule.by_day[i] = icalWeekday(weekdays.at(i));
        rule.by_day[weekdays.size()] = kEnd;
        return rule;
    }
    case RepeatRule::monthly: {
        // A day number outside 1-31 can never match, so the to-do gets no rule.
        if (fields.monthDay < 1 || fields.monthDay > 31)
            return std::nullopt;
        icalrecurrencetype rule = newRule(ICAL_MONTHLY_RECURRENCE);
        rule.by_month_day[0] = short(fields.monthDay);
        rule.by_month_day[1] = kEnd;
        return rule;
    }
    case RepeatRule::yearly: {
        // The days of a month in a leap year: 29 February exists, in leap years only.
        if (fields.yearMonth < 1 || fields.yearMonth > 12 || fields.yearDay < 1
            || fields.yearDay > QDate(2000, fields.yearMonth, 1).daysInMonth())
            return std::nullopt;
        icalrecurrencetype rule = newRule(ICAL_YEARLY_RECURRENCE);
        rule.by_month[0] = short(fields.yearMonth);
        rule.by_month[1] = kEnd;
        rule.by_month_day[0] = short(fields.yearDay);
        rule.by_month_day[1] = kEnd;
        return rule;
    }
    }
    return std::nullopt;
}

} // namespace

Recurrence recurrenceOf(const RepeatFields &fields, QDate taskDay)
{
    Recurrence recurrence { ruleOf(fields), false };
    // With a rule, a probe to-do carrying the task date and these settings is checked on the task
    // day itself; a weekly Monday rule on a Wednesday task day leaves that day out, so it is
    // listed.
    if (recurrence.rule) {
        Todo probe;
        probe.taskDate = LocalDateTime(taskDay);
        fields.applyTo(probe);
        recurrence.listTaskDay = !repeatRuleMatches(probe, taskDay);
    }
    return recurrence;
}

RepeatFields standardView(const RepeatFields &fields, QDate taskDay)
{
    const std::optional<icalrecurrencetype> rule = ruleOf(fields);
    // Settings that give no rule read back as no repeat with task-day defaults.
    if (!rule)
        return RepeatFields::defaultsFor(RepeatRule::none, taskDay);
    // ruleOf writes only plain day, weekday and month lists with interval 1, which readRule
    // accepts, so the variant holds RepeatFields; monthly on the 20th with weekdays {1, 3} comes
    // back with weekdays reset to the task day's weekday.
    return std::get<RepeatFields>(readRule(*rule, taskDay));
}

std::variant<RepeatFields, Unsupported> read(
    const icalcomponent *master, QDate taskDay, const QTimeZone &zone)
{
    std::optional<Unsupported> unsupported;
    auto refuseAny = [&](icalproperty_kind kind, const char *name) {
        ical::forEachProperty(master, kind, [&](icalproperty *) {
            // Only the first refusal is kept, so the order of the checks below decides which name
            // is reported.
            if (!unsupported)
                unsupported = Unsupported { QString::fromLatin1(name) };
        });
    };
    refuseAny(ICAL_EXRULE_PROPERTY, "EXRULE");
    refuseAny(ICAL_EXDATE_PROPERTY, "EXDATE");
    // An extra date is more than Orvella can say; the task date listed again changes nothing.
    ical::forEachProperty(master, ICAL_RDATE_PROPERTY, [&](icalproperty *property) {
        // An RDATE on the task day is what recurrenceOf asks for when listTaskDay is set, so
        // reading it back is accepted.
        if (!unsupported && ical_time::localDay(property, zone) != taskDay)
            unsupported = Unsupported { QStringLiteral("RDATE") };
    });
    QList<icalrecurrencetype> rules;
    ical::forEachProperty(master, ICAL_RRULE_PROPERTY,
        [&](icalproperty *property) { rules.append(icalproperty_get_rrule(property)); });
    if (rules.size() > 1 && !unsupported)
        unsupported = Unsupported { QStringLiteral("RRULE") };
    if (unsupported)
        return *unsupported;
    if (rules.isEmpty())
        return RepeatFields::defaultsFor(RepeatRule::none, taskDay);
    return readRule(rules.first(), taskDay);
}

} // namespace todo_recurrence
