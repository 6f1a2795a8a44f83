/*
 * Writes one to-do into a VCALENDAR as a main VTODO plus one VTODO per ticked-off occurrence.
 * write finds the main component whose UID equals the to-do's id, or adds a new one. It strips
 * only the properties this mapping owns, so other programs' properties stay. writeMain then
 * rewrites those properties and writeTicks rebuilds the occurrences. Where a standard property
 * cannot hold a field exactly, the exact value also goes into a JSON X- property through
 * writeExactValue, and a standardView comparison decides when that happens. writeMain must run
 * before writeTicks, because in the mainStatus form the ticks put STATUS on the main component.
 */
#include "todo_vtodo.h"

#include "css_colors.h"
#include "ical_text.h"
#include "ical_time.h"
#include "todo_recurrence.h"
#include "vtodo_fields.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace todo_vtodo {

using namespace vtodo_fields;

namespace {

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// True for an X- property whose name begins with kPrefix, compared without regard to case. On the
// main component only such X- properties count as this mapping's own.
bool isOrvellaX(icalproperty *property)
{
    const char *name = icalproperty_get_x_name(property);
    return name && qstrnicmp(name, kPrefix, qstrlen(kPrefix)) == 0;
}

// A VALARM counts as a reminder only with a DISPLAY or AUDIO ACTION. One without ACTION, or with
// another action, is left in place by removeReminderAlarms.
bool isReminderAlarm(icalcomponent *alarm)
{
    icalproperty *action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (!action)
        return false;
    const icalproperty_action kind = icalproperty_get_action(action);
    return kind == ICAL_ACTION_DISPLAY || kind == ICAL_ACTION_AUDIO;
}

// The properties of a main component that this mapping writes; the rest stays as it was.
bool isMappedOnMain(icalproperty *property)
{
    switch (icalproperty_isa(property)) {
    case ICAL_DTSTAMP_PROPERTY:
    case ICAL_SUMMARY_PROPERTY:
    case ICAL_DESCRIPTION_PROPERTY:
    case ICAL_CATEGORIES_PROPERTY:
    case ICAL_CREATED_PROPERTY:
    case ICAL_DTSTART_PROPERTY:
    case ICAL_RRULE_PROPERTY:
    case ICAL_RDATE_PROPERTY:
    case ICAL_EXDATE_PROPERTY:
    case ICAL_EXRULE_PROPERTY:
    case ICAL_DUE_PROPERTY:
    case ICAL_STATUS_PROPERTY:
    case ICAL_COMPLETED_PROPERTY:
    case ICAL_PERCENTCOMPLETE_PROPERTY:
    case ICAL_COLOR_PROPERTY:
        return true;
    case ICAL_X_PROPERTY:
        return isOrvellaX(property);
    default:
        return false;
    }
}

// Of an occurrence, only its UID and whatever another program added are not this mapping's.
bool isMappedOnOccurrence(icalproperty *property)
{
    // RECURRENCE-ID counts as mapped here because writeOccurrence writes it again for every
    // occurrence that is put back.
    return icalproperty_isa(property) != ICAL_UID_PROPERTY
        && (isMappedOnMain(property) || icalproperty_isa(property) == ICAL_RECURRENCEID_PROPERTY);
}

// Adds the carried form of the text through make, and no property when that form is empty. The
// full text goes into the exact X- value only when carrying changed it, so an unchanged text
// leaves no JSON behind.
void writeText(icalcomponent *component, icalproperty *(*make)(const char *), const char *exact,
    const QString &text)
{
    const QString carried = ical_text::carried(text);
    if (!carried.isEmpty())
        ical::add(component, make(utf8(carried).constData()));
    if (carried != text)
        writeExactValue(component, exact, json::of(text));
}

// Each tag becomes its own CATEGORIES property, and a tag whose category form is empty is skipped.
// If any tag is skipped or altered, carried differs from tags and the whole original list is
// stored. For example, with two tags where one gives an empty category, carried has one entry and
// the full two-entry list is written.
void writeTags(icalcomponent *component, const QStringList &tags)
{
    QStringList carried;
    for (const QString &tag : tags) {
        const QString category = ical_text::category(tag);
        if (category.isEmpty())
            continue;
        ical::add(component, icalproperty_new_categories(utf8(category).constData()));
        carried.append(category);
    }
    if (carried != tags)
        writeExactValue(component, kTags, json::of(tags));
}

// Writes nothing when moment is absent or when utcValue yields no UTC value for it in zone.
void writeUtc(icalcomponent *component, icalproperty *(*make)(icaltimetype),
    const std::optional<LocalDateTime> &moment, const QTimeZone &zone)
{
    if (const std::optional<icaltimetype> utc
        = moment ? ical_time::utcValue(*moment, zone) : std::nullopt)
        ical::add(component, make(*utc));
}

// Writes a DATE value with no time of day. It is used for DTSTART, DUE and RECURRENCE-ID alike.
void writeDay(icalcomponent *component, icalproperty *(*make)(icaltimetype), QDate day)
{
    ical::add(component, make(ical_time::dateValue(day)));
}

// A valid reminder becomes a DISPLAY alarm triggered that many minutes after the start. For
// example, 09:30 gives 570 minutes, a trigger of 34200 seconds. An out-of-range reminder gives no
// alarm. The standard view then differs, so the exact reminder is stored as JSON.
void writeAlarm(icalcomponent *main, const Todo &todo)
{
    if (const std::optional<int> minutes = reminderMinutes(todo.reminderTime)) {
        icalcomponent *alarm = icalcomponent_new_valarm();
        ical::add(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        // Relative to the start of each occurrence, whose day begins at local midnight.
        icaltriggertype trigger = icaltriggertype_from_int(0);
        trigger.duration = icaldurationtype_from_int(*minutes * 60);
        ical::add(alarm, icalproperty_new_trigger(trigger));
        const QString title = ical_text::carried(todo.title);
        // A DISPLAY alarm needs a DESCRIPTION, so a fixed text stands in when the title has no
        // carried form.
        ical::add(alarm,
            icalproperty_new_description(title.isEmpty() ? "Orvella" : utf8(title).constData()));
        icalcomponent_add_component(main, alarm);
    }
    if (standardView(todo.reminderTime) != todo.reminderTime)
        writeExactValue(main, kReminder, json::of(*todo.reminderTime));
}

// Removes only reminder alarms, so alarms of other kinds survive. writeMain calls this right
// before writeAlarm, so repeated writes leave a single reminder alarm.
void removeReminderAlarms(icalcomponent *main)
{
    ical::forEachComponent(main, ICAL_VALARM_COMPONENT, [main](icalcomponent *alarm) {
        if (isReminderAlarm(alarm)) {
            icalcomponent_remove_component(main, alarm);
            icalcomponent_free(alarm);
        }
    });
}

// Completion written on the main component: the to-do as a whole.
void writeCompletion(icalcomponent *main, const Todo &todo, const QTimeZone &zone)
{
    // STATUS is always written here, and COMPLETED only when the to-do is completed and its moment
    // converts to UTC. The JSON copy is written when the round trip through UTC changes
    // completedAt. It is also written when an uncompleted to-do still has a completedAt, because
    // the standard view drops that moment.
    const Completion completion = Completion::of(todo);
    ical::add(main,
        icalproperty_new_status(
            completion.isCompleted ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    if (completion.isCompleted)
        writeUtc(main, icalproperty_new_completed, completion.completedAt, zone);
    if (standardView(completion, zone) != completion)
        writeExactValue(main, kCompletion, json::of(completion));
}

void writeDeadline(icalcomponent *main, const Todo &todo, bool repeats)
{
    const Deadline deadline = Deadline::of(todo);
    const QDate taskDay = todo.taskDate.date();
    // DUE is written only for a specific-date deadline on a non-repeating to-do that falls after
    // the task day. For example, task day 3 May with deadline 5 May gives DUE 5 May, while a
    // deadline of 3 May gives none. Any other deadline, or one with a time of day, is kept only in
    // the JSON value.
    if (const std::optional<QDate> due = dueDay(deadline, repeats, taskDay)) {
        // A DUE and a DURATION cannot stand together.
        ical::removeProperties(main, [](icalproperty *property) {
            return icalproperty_isa(property) == ICAL_DURATION_PROPERTY;
        });
        writeDay(main, icalproperty_new_due, *due);
    }
    if (standardView(deadline, repeats, taskDay) != deadline)
        writeExactValue(main, kDeadline, json::of(deadline));
}

void writeColor(icalcomponent *main, qint64 colorValue)
{
    // COLOR holds only the nearest CSS color name, which can lose the exact value, so the raw
    // number is always stored as well.
    ical::add(main, icalproperty_new_color(css_colors::nearestName(quint32(colorValue))));
    writeExactValue(main, kColor, boost::json::value(colorValue));
}

void writeMain(icalcomponent *main, const Todo &todo, const todo_recurrence::Recurrence &recurrence,
    const WriteContext &context)
{
    // An existing UID is left as found, and a UID is added only to a new component.
    if (!icalcomponent_get_first_property(main, ICAL_UID_PROPERTY))
        ical::add(main, icalproperty_new_uid(utf8(todo.id).constData()));
    ical::add(main, icalproperty_new_dtstamp(ical_time::utcValue(context.stamp)));
    writeText(main, icalproperty_new_summary, kTitle, todo.title);
    writeText(main, icalproperty_new_description, kNotes, todo.notes);
    writeTags(main, todo.tags);
    writeUtc(main, icalproperty_new_created, todo.createdAt, context.zone);
    // CREATED is written in UTC. When converting createdAt to UTC and back changes it, the exact
    // local moment is stored too.
    if (ical_time::throughUtc(todo.createdAt, context.zone) != todo.createdAt)
        writeExactValue(main, kCreated, json::of(todo.createdAt));

    const QDate taskDay = todo.taskDate.date();
    writeDay(main, icalproperty_new_dtstart, taskDay);
    // DTSTART holds only the day, so a task date with a time of day other than midnight is stored
    // in full as JSON.
    if (todo.taskDate.microsOfDay() != 0)
        writeExactValue(main, kTaskDate, json::of(todo.taskDate));
    if (recurrence.rule)
        ical::add(main, icalproperty_new_rrule(*recurrence.rule));
    // The task day is listed as an RDATE holding a DATE value with a null period.
    if (recurrence.listTaskDay) {
        icaldatetimeperiodtype date {};
        date.time = ical_time::dateValue(taskDay);
        date.period = icalperiodtype_null_period();
        ical::add(main, icalproperty_new_rdate(date));
    }
    const RepeatFields repeat = RepeatFields::of(todo);
    // The repeat fields go to JSON only when the rule's standard view for this task day would not
    // give them back unchanged.
    if (todo_recurrence::standardView(repeat, taskDay) != repeat)
        writeExactValue(main, kRepeat, json::of(repeat));

    writeDeadline(main, todo, recurrence.rule.has_value());
    // Of a repeating to-do whose rule takes in no day, the main component's status is the
    // tick of its one day, written with the ticks.
    if (tickForm(todo, recurrence) != TickForm::mainStatus)
        writeCompletion(main, todo, context.zone);
    else if (Completion::of(todo) != Completion {})
        writeExactValue(main, kCompletion, json::of(Completion::of(todo)));
    writeColor(main, todo.colorValue);
    // Focus minutes are stored only when not 25, and focused seconds only when non-zero, so the
    // default values leave no property.
    if (todo.focusMinutes != 25)
        writeExactValue(main, kFocusMinutes, boost::json::value(todo.focusMinutes));
    if (todo.totalFocusedSeconds != 0)
        writeExactValue(main, kFocusedSeconds, boost::json::value(todo.totalFocusedSeconds));
    removeReminderAlarms(main);
    writeAlarm(main, todo);
}

// A day ticked off, as a completed occurrence or, when the day is no occurrence of its own,
// as an entry on the main component.
struct Tick
{
    // Index of the tick in completedDates, written into each kCompletedOn entry.
    qsizetype position;
    // The completedDates entry as text, also used as the key into completedTimestamps.
    QString key;
    // The timestamp text for that key, or empty when completedTimestamps has none.
    std::optional<QString> moment;
    // Set only when this tick is written as an occurrence component or as the main status.
    std::optional<QDate> occurrence;
};

// In the occurrences form, a tick becomes an occurrence when its day parses and the to-do falls on
// that day. In mainStatus only a tick on the task day qualifies, and in entries none does. A
// second tick on a day already taken stays an entry: two ticks on 5 May give one occurrence and
// one kCompletedOn entry.
QList<Tick> ticksOf(const Todo &todo, vtodo_fields::TickForm form)
{
    QList<Tick> ticks;
    QSet<QDate> occurrences;
    const QDate taskDay = todo.taskDate.date();
    for (qsizetype i = 0; i < todo.completedDates.size(); ++i) {
        Tick tick { i, todo.completedDates.at(i),
            todo.completedTimestamps.value(todo.completedDates.at(i)), {} };
        const std::optional<QDate> day = todo.completedDates.dayAt(i);
        const bool isOccurrence = form == TickForm::occurrences
            ? day && isTodoOnDate(todo, *day)
            : form == TickForm::mainStatus && day == taskDay;
        if (isOccurrence && !occurrences.contains(*day)) {
            tick.occurrence = day;
            occurrences.insert(*day);
        }
        ticks.append(tick);
    }
    return ticks;
}

// A completed occurrence's STATUS, COMPLETED and exact moment of ticking.
void writeTickCompletion(icalcomponent *component, const Tick &tick, const WriteContext &context)
{
    ical::add(component, icalproperty_new_status(ICAL_STATUS_COMPLETED));
    const std::optional<LocalDateTime> moment
        = tick.moment ? LocalDateTime::parseIso(*tick.moment) : std::nullopt;
    writeUtc(component, icalproperty_new_completed, moment, context.zone);
    // Read without a moment, an occurrence gets the moment it is read at.
    if (!tick.moment || momentView(tick.moment, context.zone) != tick.moment)
        writeExactValue(component, kCompletedAt,
            tick.moment ? json::of(*tick.moment) : boost::json::value(nullptr));
}

// Fills a component whose mapped properties are already gone, and needs tick.occurrence to be set.
// RECURRENCE-ID and DTSTART both take the tick's day. SUMMARY repeats the carried title only when
// it is non-empty.
void writeOccurrence(
    icalcomponent *occurrence, const Todo &todo, const Tick &tick, const WriteContext &context)
{
    if (!icalcomponent_get_first_property(occurrence, ICAL_UID_PROPERTY))
        ical::add(occurrence, icalproperty_new_uid(utf8(todo.id).constData()));
    ical::add(occurrence, icalproperty_new_dtstamp(ical_time::utcValue(context.stamp)));
    writeDay(occurrence, icalproperty_new_recurrenceid, *tick.occurrence);
    writeDay(occurrence, icalproperty_new_dtstart, *tick.occurrence);
    const QString title = ical_text::carried(todo.title);
    if (!title.isEmpty())
        ical::add(occurrence, icalproperty_new_summary(utf8(title).constData()));
    writeTickCompletion(occurrence, tick, context);
}

// An occurrence already in the calendar, and its day.
struct HeldOccurrence
{
    QDate day;
    ical::Component component;
};

// Detaches every existing occurrence from the calendar, then adds one back per occurrence tick, in
// tick order. Each one reuses the held component of the same day, so properties from other
// programs survive. A component skipped at the continue is never added back.
void writeTicks(icalcomponent *calendar, icalcomponent *main, QList<icalcomponent *> existing,
    const Todo &todo, TickForm form, const WriteContext &context)
{
    // The occurrences already there, taken out to go back in the order of ticking. One whose
    // day cannot be read, or a second of the same day, is no occurrence any reader can use.
    std::vector<HeldOccurrence> held;
    for (icalcomponent *occurrence : existing) {
        icalcomponent_remove_component(calendar, occurrence);
        ical::Component owned(occurrence);
        const std::optional<QDate> day = ical_time::localDay(
            icalcomponent_get_first_property(occurrence, ICAL_RECURRENCEID_PROPERTY), context.zone);
        const bool seen = std::any_of(held.cbegin(), held.cend(),
            [&](const HeldOccurrence &other) { return day == other.day; });
        if (!day || seen)
            continue;
        // Stripping happens before the component is held, so afterwards it holds at most the UID
        // plus what other programs put there.
        ical::removeProperties(occurrence, isMappedOnOccurrence);
        held.push_back({ *day, std::move(owned) });
    }
    // Moves the held component for that day out of held, so it is used at most once. When no
    // component is held for the day, it makes a new empty VTODO.
    auto takeHeld = [&held](QDate day) {
        const auto found = std::find_if(held.begin(), held.end(),
            [day](const HeldOccurrence &occurrence) { return occurrence.day == day; });
        if (found == held.end())
            return ical::make(ICAL_VTODO_COMPONENT);
        ical::Component component = std::move(found->component);
        held.erase(found);
        return component;
    };
    bool mainTicked = false;
    for (const Tick &tick : ticksOf(todo, form)) {
        // In mainStatus, the task day's tick becomes STATUS and COMPLETED on main. writeMain
        // skipped writeCompletion, so main has no STATUS yet.
        if (tick.occurrence && form == TickForm::mainStatus) {
            writeTickCompletion(main, tick, context);
            mainTicked = true;
            continue;
        }
        if (!tick.occurrence) {
            // A tick with no occurrence becomes its own kCompletedOn X- property holding position,
            // key, and the moment or null.
            boost::json::array entry { tick.position, json::of(tick.key),
                tick.moment ? json::of(*tick.moment) : boost::json::value(nullptr) };
            writeExactValue(main, kCompletedOn, entry);
            continue;
        }
        ical::Component occurrence = takeHeld(*tick.occurrence);
        writeOccurrence(occurrence.get(), todo, tick, context);
        icalcomponent_add_component(calendar, occurrence.release());
    }
    // Without a tick on the task day, the main component still gets a STATUS of NEEDS-ACTION.
    if (form == TickForm::mainStatus && !mainTicked)
        ical::add(main, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    // Occurrences no longer ticked off: gone when they held only what this mapping wrote,
    // kept as not completed when another program put something of its own in them.
    for (HeldOccurrence &occurrence : held) {
        icalcomponent *component = occurrence.component.get();
        // More than one property means something beyond the UID survived the stripping, as does
        // any sub-component, such as an alarm.
        const bool foreign = icalcomponent_count_properties(component, ICAL_ANY_PROPERTY) > 1
            || icalcomponent_count_components(component, ICAL_ANY_COMPONENT) > 0;
        // A foreign occurrence is kept only in the occurrences form and only while the to-do still
        // falls on its day; every other one is dropped.
        if (!foreign || form != TickForm::occurrences || !isTodoOnDate(todo, occurrence.day))
            continue;
        ical::add(component, icalproperty_new_dtstamp(ical_time::utcValue(context.stamp)));
        writeDay(component, icalproperty_new_recurrenceid, occurrence.day);
        writeDay(component, icalproperty_new_dtstart, occurrence.day);
        ical::add(component, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
        icalcomponent_add_component(calendar, occurrence.component.release());
    }
}

} // namespace

void write(icalcomponent *calendar, const Todo &todo, const WriteContext &context)
{
    Components components;
    for (const Components &held : componentsOf(calendar)) {
        const char *uid = icalcomponent_get_uid(held.master);
        // When several main components carry the to-do's id, the last one found is used.
        if (uid && QString::fromUtf8(uid) == todo.id)
            components = held;
    }
    icalcomponent *main = components.master;
    if (main) {
        // Properties this mapping does not own stay on an existing main. A new main is added to
        // the calendar before it is filled.
        ical::removeProperties(main, isMappedOnMain);
    } else {
        main = icalcomponent_new_vtodo();
        icalcomponent_add_component(calendar, main);
    }
    const todo_recurrence::Recurrence recurrence
        = todo_recurrence::recurrenceOf(RepeatFields::of(todo), todo.taskDate.date());
    writeMain(main, todo, recurrence, context);
    // Runs after writeMain, because in mainStatus the ticks write STATUS onto main.
    writeTicks(calendar, main, components.occurrences, todo, tickForm(todo, recurrence), context);
}

} // namespace todo_vtodo
