#include "todo_vtodo.h"

#include "css_colors.h"
#include "ical_text.h"
#include "ical_time.h"
#include "models/new_id.h"
#include "models/text_trim.h"
#include "todo_recurrence.h"
#include "vtodo_fields.h"

#include <boost/json/parse.hpp>

#include <algorithm>

namespace todo_vtodo {

using namespace vtodo_fields;

namespace {

icalcomponent *mutableComponent(const icalcomponent *component)
{
    // libical's getters take non-const pointers.
    return const_cast<icalcomponent *>(component);
}

icalproperty *first(const icalcomponent *component, icalproperty_kind kind)
{
    return icalcomponent_get_first_property(mutableComponent(component), kind);
}

// Searches depth-first for an X-LIC-ERROR, the property libical's parser adds where it could not
// read one. The component's own error comes before any child's, and the first found is returned.
std::optional<QString> firstError(const icalcomponent *component)
{
    if (icalproperty *error = first(component, ICAL_XLICERROR_PROPERTY))
        return ical::textOf(icalproperty_get_xlicerror(error));
    std::optional<QString> found;
    ical::forEachComponent(component, ICAL_ANY_COMPONENT, [&](icalcomponent *child) {
        if (!found)
            found = firstError(child);
    });
    return found;
}

std::optional<QString> firstError(const Components &components)
{
    // The main component is checked first, then the occurrences in order.
    if (std::optional<QString> error = firstError(components.master))
        return error;
    for (const icalcomponent *occurrence : components.occurrences) {
        if (std::optional<QString> error = firstError(occurrence))
            return error;
    }
    return std::nullopt;
}

// The exact text is used only when its carried form equals the standard property's text. After
// another program changes SUMMARY they differ, and SUMMARY wins. A missing property reads as
// empty.
QString readText(const icalcomponent *main, icalproperty_kind kind,
    const char *(*get)(const icalproperty *), const char *exact)
{
    const icalproperty *property = first(main, kind);
    const QString standard = property ? ical::textOf(get(property)) : QString();
    if (const auto value = exactValue(main, exact)) {
        const std::optional<QString> text = json::text(*value);
        if (text && ical_text::carried(*text) == standard)
            return *text;
    }
    return standard;
}

QStringList readTags(const icalcomponent *main)
{
    QStringList standard;
    // Empty categories are dropped. The comparison with the exact tags is order-sensitive.
    ical::forEachProperty(main, ICAL_CATEGORIES_PROPERTY, [&](icalproperty *property) {
        const QString category = ical::textOf(icalproperty_get_categories(property));
        if (!category.isEmpty())
            standard.append(category);
    });
    // The exact tags are taken when the categories they map to, with empty ones dropped, equal the
    // standard list in the same order.
    if (const auto value = exactValue(main, kTags)) {
        if (const std::optional<QStringList> tags = json::texts(*value)) {
            QStringList carried;
            for (const QString &tag : *tags) {
                if (const QString category = ical_text::category(tag); !category.isEmpty())
                    carried.append(category);
            }
            if (carried == standard)
                return *tags;
        }
    }
    return standard;
}

std::optional<LocalDateTime> readMoment(
    const icalcomponent *main, icalproperty_kind kind, const char *exact, const QTimeZone &zone)
{
    const icalproperty *property = first(main, kind);
    const std::optional<LocalDateTime> standard
        = property ? ical_time::localMoment(property, zone) : std::nullopt;
    if (const auto value = exactValue(main, exact)) {
        const std::optional<LocalDateTime> moment = json::moment(*value);
        // The exact moment needs a standard one to agree with: without the property it is never
        // used.
        if (moment && standard && ical_time::throughUtc(*moment, zone) == standard)
            return moment;
    }
    return standard;
}

// Without CREATED, the DTSTAMP every to-do carries: the same at every reading of the same
// text, where the reading's moment would make each one a change to merge and write back.
LocalDateTime readCreation(const icalcomponent *main, const ReadContext &context)
{
    if (auto created = readMoment(main, ICAL_CREATED_PROPERTY, kCreated, context.zone))
        return *created;
    // With neither CREATED nor DTSTAMP, the reading's own moment stands in.
    const icalproperty *stamp = first(main, ICAL_DTSTAMP_PROPERTY);
    return (stamp ? ical_time::localMoment(stamp, context.zone) : std::nullopt)
        .value_or(context.now);
}

// Any one of three marks counts as done: STATUS:COMPLETED, a COMPLETED property, or
// PERCENT-COMPLETE of 100 or more.
bool isDone(const icalcomponent *component)
{
    if (const icalproperty *status = first(component, ICAL_STATUS_PROPERTY);
        status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED)
        return true;
    if (first(component, ICAL_COMPLETED_PROPERTY))
        return true;
    const icalproperty *percent = first(component, ICAL_PERCENTCOMPLETE_PROPERTY);
    return percent && icalproperty_get_percentcomplete(percent) >= 100;
}

Completion readCompletion(const icalcomponent *main, const QTimeZone &zone)
{
    const icalproperty *completed = first(main, ICAL_COMPLETED_PROPERTY);
    // The standard reading is whether the to-do is done, plus the COMPLETED moment when there is
    // one.
    const Completion standard { isDone(main),
        completed ? ical_time::localMoment(completed, zone) : std::nullopt };
    if (const auto value = exactValue(main, kCompletion)) {
        const std::optional<Completion> exact = json::completion(*value);
        if (exact && standardView(*exact, zone) == standard)
            return *exact;
    }
    return standard;
}

// The completion of a to-do whose main status is the tick of its task date: only its exact
// value can say it.
Completion readCompletionCarried(const icalcomponent *main)
{
    const auto value = exactValue(main, kCompletion);
    const std::optional<Completion> exact = value ? json::completion(*value) : std::nullopt;
    // Without a readable exact value, the default Completion is used.
    return exact.value_or(Completion {});
}

// The local moment an alarm goes off at, when it can be told without an occurrence's date:
// an absolute trigger, or one relative to DTSTART or DUE.
std::optional<LocalDateTime> alarmMoment(
    const icalcomponent *main, const icalcomponent *alarm, const QTimeZone &zone)
{
    const icalproperty *triggerProperty = first(alarm, ICAL_TRIGGER_PROPERTY);
    if (!triggerProperty)
        return std::nullopt;
    const icaltriggertype trigger = icalproperty_get_trigger(triggerProperty);
    // An absolute trigger is read through the epoch. A time without a zone is taken as UTC.
    if (!icaltime_is_null_time(trigger.time)) {
        const time_t seconds = icaltime_as_timet_with_zone(
            trigger.time, trigger.time.zone ? trigger.time.zone : icaltimezone_get_utc_timezone());
        return ical_time::fromEpoch(qint64(seconds), zone);
    }
    // A relative trigger counts from DUE when RELATED=END, otherwise from DTSTART. Its duration in
    // seconds is added, and a negative one goes before. For example, DTSTART 09:00 with -PT15M
    // gives 08:45.
    const icalparameter *related = icalproperty_get_first_parameter(
        const_cast<icalproperty *>(triggerProperty), ICAL_RELATED_PARAMETER);
    const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
    const icalproperty *base = first(main, fromEnd ? ICAL_DUE_PROPERTY : ICAL_DTSTART_PROPERTY);
    const std::optional<LocalDateTime> start
        = base ? ical_time::localMoment(base, zone) : std::nullopt;
    if (!start)
        return std::nullopt;
    return start->addSecs(icaldurationtype_as_int(trigger.duration));
}

std::optional<TimeOfDay> readReminder(const icalcomponent *main, const QTimeZone &zone)
{
    std::optional<TimeOfDay> standard;
    ical::forEachComponent(main, ICAL_VALARM_COMPONENT, [&](icalcomponent *alarm) {
        const icalproperty *action = first(alarm, ICAL_ACTION_PROPERTY);
        // Only the first display or audio alarm whose moment can be told sets the reminder; other
        // actions are passed over.
        if (standard || !action)
            return;
        const icalproperty_action kind = icalproperty_get_action(action);
        if (kind != ICAL_ACTION_DISPLAY && kind != ICAL_ACTION_AUDIO)
            return;
        if (const std::optional<LocalDateTime> moment = alarmMoment(main, alarm, zone))
            standard = TimeOfDay { moment->hour(), moment->minute() };
    });
    if (const auto value = exactValue(main, kReminder)) {
        const std::optional<TimeOfDay> exact = json::timeOfDay(*value);
        if (exact && standardView(exact) == standard)
            return exact;
    }
    return standard;
}

qint64 readColor(const icalcomponent *main)
{
    // COLOR holds a CSS colour name; an unknown name has no standard value.
    const icalproperty *color = first(main, ICAL_COLOR_PROPERTY);
    const char *name = color ? icalproperty_get_color(color) : nullptr;
    const std::optional<quint32> standard = name ? css_colors::valueOf(name) : std::nullopt;
    if (const auto value = exactValue(main, kColor)) {
        const std::optional<qint64> exact = json::integer(*value);
        // The exact integer wins when its nearest CSS name equals COLOR, ignoring case, or when
        // there is no COLOR at all. Otherwise the named value is used, or kDefaultColor when there
        // is none.
        if (exact && (!name || qstricmp(css_colors::nearestName(quint32(*exact)), name) == 0))
            return *exact;
    }
    return standard ? qint64(*standard) : kDefaultColor;
}

// Which day the to-do belongs to: DTSTART, else DUE, else today.
LocalDateTime readTaskDate(const icalcomponent *main, const ReadContext &context)
{
    if (const icalproperty *start = first(main, ICAL_DTSTART_PROPERTY)) {
        if (const std::optional<QDate> day = ical_time::localDay(start, context.zone)) {
            // The exact moment keeps the time of day only while its date is still DTSTART's day.
            if (const auto value = exactValue(main, kTaskDate)) {
                const std::optional<LocalDateTime> exact = json::moment(*value);
                if (exact && exact->date() == *day)
                    return *exact;
            }
            return LocalDateTime(*day);
        }
    }
    // DUE gives only a day, with no exact time.
    if (const icalproperty *due = first(main, ICAL_DUE_PROPERTY)) {
        if (const std::optional<QDate> day = ical_time::localDay(due, context.zone))
            return LocalDateTime(*day);
    }
    return context.now.day();
}

Deadline readDeadline(const icalcomponent *main, QDate taskDay, const QTimeZone &zone)
{
    Deadline standard;
    // A readable DUE day means a deadline on that date; without one the standard is the default
    // Deadline.
    if (const icalproperty *due = first(main, ICAL_DUE_PROPERTY)) {
        if (const std::optional<QDate> day = ical_time::localDay(due, zone))
            standard = { DeadlineType::specificDate, LocalDateTime(*day) };
    }
    if (const auto value = exactValue(main, kDeadline)) {
        const bool repeats = first(main, ICAL_RRULE_PROPERTY) != nullptr;
        const std::optional<Deadline> exact = json::deadline(*value);
        // Whether the to-do repeats and its task day both shape what the exact deadline should
        // look like in standard form.
        if (exact && standardView(*exact, repeats, taskDay) == standard)
            return *exact;
    }
    return standard;
}

template <typename Number>
Number readNumber(const icalcomponent *main, const char *name, Number fallback)
{
    if (const auto value = exactValue(main, name)) {
        const std::optional<qint64> number = json::integer(*value);
        // A value outside Number's range falls back. For example, 3000000000 read as int gives the
        // fallback.
        if (number && *number >= std::numeric_limits<Number>::min()
            && *number <= std::numeric_limits<Number>::max())
            return Number(*number);
    }
    return fallback;
}

struct Tick
{
    // The day's key in completedDates, and the moment text stored for it, if any.
    QString key;
    std::optional<QString> moment;
};

// The moment an occurrence was ticked off, in its stored text; none when the exact value says
// it had none.
std::optional<QString> tickMoment(const icalcomponent *occurrence, const ReadContext &context)
{
    const icalproperty *completed = first(occurrence, ICAL_COMPLETED_PROPERTY);
    const std::optional<LocalDateTime> moment
        = completed ? ical_time::localMoment(completed, context.zone) : std::nullopt;
    const std::optional<QString> standard
        = moment ? std::optional<QString>(moment->toIsoString()) : std::nullopt;
    if (const auto value = exactValue(occurrence, kCompletedAt)) {
        const std::optional<QString> exact = value->is_null() ? std::nullopt : json::text(*value);
        // A null exact value is accepted when its standard view matches, and it means the tick had
        // no moment.
        if ((exact || value->is_null()) && momentView(exact, context.zone) == standard)
            return exact;
    }
    // With no COMPLETED and no matching exact value, the reading's moment stands in.
    return standard ? standard : std::optional<QString>(context.now.toIsoString());
}

struct Ticks
{
    QList<Tick> ticks;
    // Names the property when the occurrences cannot be expressed; the ticks are then empty.
    std::optional<QString> unsupported;
};

// The days ticked off: completed occurrences, in their order, around the entries of days
// that are no occurrences, each at the position it had.
Ticks readTicks(
    const Components &components, TickForm form, QDate taskDay, const ReadContext &context)
{
    QList<Tick> occurrences;
    // In this form the main STATUS is the tick of the task day itself.
    if (form == TickForm::mainStatus && isDone(components.master))
        occurrences.append({ dateKeyOf(taskDay), tickMoment(components.master, context) });
    for (const icalcomponent *occurrence : components.occurrences) {
        const icalproperty *recurrenceId = first(occurrence, ICAL_RECURRENCEID_PROPERTY);
        const std::optional<QDate> day
            = recurrenceId ? ical_time::localDay(recurrenceId, context.zone) : std::nullopt;
        const icalproperty *start = first(occurrence, ICAL_DTSTART_PROPERTY);
        // An occurrence moved to another day is more than Orvella can say.
        if (!day || (start && ical_time::localDay(start, context.zone) != day))
            return { {}, QStringLiteral("RECURRENCE-ID") };
        if (isDone(occurrence))
            occurrences.append({ dateKeyOf(*day), tickMoment(occurrence, context) });
    }
    // Each X- entry must be a JSON array [position, key, moment or null]; malformed ones are
    // ignored.
    QList<std::pair<qint64, Tick>> entries;
    ical::forEachX(components.master, kCompletedOn, [&](icalproperty *property) {
        boost::system::error_code error;
        const boost::json::value value = boost::json::parse(icalproperty_get_x(property), error);
        const boost::json::array *entry = error ? nullptr : value.if_array();
        if (!entry || entry->size() != 3)
            return;
        const std::optional<qint64> position = json::integer(entry->at(0));
        const std::optional<QString> key = json::text(entry->at(1));
        const std::optional<QString> moment = json::text(entry->at(2));
        if (position && key && (moment || entry->at(2).is_null()))
            entries.append({ *position, Tick { *key, moment } });
    });
    // Entries take their recorded position when it is in range and still free. The free slots are
    // filled in order, first by occurrences and then by entries that did not fit. For example,
    // occurrences A and B with one entry E at position 1 give A, E, B. Since the free slots always
    // equal the rest, takeFirst never runs dry.
    const qsizetype count = occurrences.size() + entries.size();
    QList<std::optional<Tick>> slots(count);
    QList<Tick> unplaced;
    for (const auto &[position, tick] : entries) {
        if (position >= 0 && position < count && !slots.at(position))
            slots[position] = tick;
        else
            unplaced.append(tick);
    }
    QList<Tick> rest = occurrences + unplaced;
    Ticks result;
    for (std::optional<Tick> &slot : slots)
        result.ticks.append(slot ? *slot : rest.takeFirst());
    return result;
}

void applyTicks(Todo &todo, const QList<Tick> &ticks)
{
    for (const Tick &tick : ticks) {
        // A day ticked twice is kept once, with the first moment read.
        if (todo.completedDates.contains(tick.key))
            continue;
        todo.completedDates.append(tick.key);
        if (tick.moment)
            todo.completedTimestamps.insert(tick.key, *tick.moment);
    }
}

} // namespace

std::variant<Todo, Skipped> read(const Components &components, const ReadContext &context)
{
    const icalcomponent *main = components.master;
    Todo todo;
    const char *uid = icalcomponent_get_uid(mutableComponent(main));
    // A missing or empty UID gets a new id.
    todo.id = uid && *uid ? QString::fromUtf8(uid) : newId();
    todo.title = readText(main, ICAL_SUMMARY_PROPERTY, icalproperty_get_summary, kTitle);
    // Captures the to-do by reference, so a skip names the id and title read so far.
    auto skip = [&](SkipReason reason, const QString &detail = QString()) {
        return Skipped { reason, todo.id, todo.title, detail };
    };
    // A property libical could not read skips the to-do before any field is judged.
    if (const std::optional<QString> error = firstError(components))
        return skip(SkipReason::unreadable, *error);
    if (trimWhitespace(todo.title).isEmpty())
        return skip(SkipReason::noTitle);

    todo.taskDate = readTaskDate(main, context);
    const QDate taskDay = todo.taskDate.date();
    const auto recurrence = todo_recurrence::read(main, taskDay, context.zone);
    if (const auto *unsupported = std::get_if<todo_recurrence::Unsupported>(&recurrence))
        return skip(SkipReason::unsupportedRecurrence, unsupported->name);
    RepeatFields repeat = std::get<RepeatFields>(recurrence);
    // The exact repeat fields win when they map to the same standard recurrence on the task day.
    if (const auto value = exactValue(main, kRepeat)) {
        const std::optional<RepeatFields> exact = json::repeat(*value);
        if (exact && todo_recurrence::standardView(*exact, taskDay) == repeat)
            repeat = *exact;
    }
    repeat.applyTo(todo);
    // The form depends on the repeat rule and on whether an RRULE is present.
    const TickForm form = tickForm(repeat.rule, first(main, ICAL_RRULE_PROPERTY) != nullptr);
    const Ticks ticks = readTicks(components, form, taskDay, context);
    if (ticks.unsupported)
        return skip(SkipReason::unsupportedRecurrence, *ticks.unsupported);
    applyTicks(todo, ticks.ticks);

    todo.notes = readText(main, ICAL_DESCRIPTION_PROPERTY, icalproperty_get_description, kNotes);
    todo.tags = readTags(main);
    todo.colorValue = readColor(main);
    const Deadline deadline = readDeadline(main, taskDay, context.zone);
    todo.deadlineType = deadline.type;
    todo.deadlineDate = deadline.date;
    todo.reminderTime = readReminder(main, context.zone);
    // When the main status is the tick, only the exact value can give the to-do's own completion.
    const Completion completion = form == TickForm::mainStatus ? readCompletionCarried(main)
                                                               : readCompletion(main, context.zone);
    todo.isCompleted = completion.isCompleted;
    todo.completedAt = completion.completedAt;
    // Without a valid exact value, focus time is 25 minutes and the focused total is 0.
    todo.focusMinutes = readNumber<int>(main, kFocusMinutes, 25);
    todo.totalFocusedSeconds = readNumber<qint64>(main, kFocusedSeconds, 0);
    todo.createdAt = readCreation(main, context);
    return todo;
}

} // namespace todo_vtodo
