/*
 * Checks that to-dos written as iCalendar VTODO resources come back unchanged when read again
 * through their text, case by case and as one whole file. One case list from roundTripCases feeds
 * four tests: the per-to-do round trip, a check that each prefixed X- value is one whole TEXT
 * value, the whole-file encode and decode, and libical's strict validation. Other tests edit the
 * written component as another calendar program might and expect the standard property's change to
 * win. They also check that libical writes foreign X- text back as it came, and that writing a
 * to-do into a stored resource keeps what others added. Every to-do written or read here goes
 * through the fixed kWrite or kRead contexts, so stamps and zone conversions do not depend on the
 * machine's clock or zone.
 */
#include "models/todo_files.h"
#include "sync/ics_file.h"
#include "sync/todo_vtodo.h"
#include "sync/vtodo_fields.h"
#include "test_store.h"

#include <QTest>

#include <functional>

namespace {

// The DTSTAMP written into every resource; the "created left out" case expects it as the fallback
// creation time, 12:00 UTC read as 13:00 in Berlin, which is one hour ahead of UTC before the
// clocks change.
const QDateTime kStamp = QDateTime(QDate(2025, 3, 7), QTime(12, 0), Qt::UTC);
// The present moment handed to the reader, fixed so that nothing read depends on when the test
// runs.
const LocalDateTime kNow(2025, 3, 8, 10, 0);
// A zone with daylight-saving changes, whatever the machine's zone is.
const QTimeZone kZone("Europe/Berlin");
// Every resource this file writes uses this stamp and zone, so its text is the same on every run
// and machine.
const todo_vtodo::WriteContext kWrite { kStamp, kZone };
// Every resource this file reads uses this fixed moment and the same zone it was written in.
const todo_vtodo::ReadContext kRead { kNow, kZone };

// The baseline each case starts from; a case then changes only the fields it is about.
Todo formTodo(const QString &id, QDate taskDay)
{
    // As the form saves a new to-do: every repeat setting taken from the task date, the
    // deadline date today although the deadline is permanent, created with milliseconds.
    Todo todo = makeTodo(id, QStringLiteral("写周报"), taskDay);
    // Qt numbers weekdays 1 for Monday to 7 for Sunday, so the Friday most cases use gives { 5 },
    // the value the "rule" edit case expects after another program's change.
    todo.repeatWeekdays = { taskDay.dayOfWeek() };
    todo.repeatMonthDay = taskDay.day();
    todo.repeatYearMonth = taskDay.month();
    todo.repeatYearDay = taskDay.day();
    // A date with no time of day; cases that want a real deadline set both deadlineType and
    // deadlineDate themselves.
    todo.deadlineDate = LocalDateTime(taskDay);
    // The milliseconds check that the creation moment keeps precision finer than the whole seconds
    // an iCalendar DATE-TIME carries.
    todo.createdAt = LocalDateTime(2025, 3, 1, 8, 30, 12, 345);
    return todo;
}

// Only the rule is switched on; the weekday, month day, year month and year day stay as formTodo
// derived them from the task day.
Todo repeating(const QString &id, QDate taskDay, RepeatRule rule)
{
    Todo todo = formTodo(id, taskDay);
    todo.repeatRule = rule;
    return todo;
}

// Fills both completion fields under the same key; the key is free text, so cases can pass keys
// that are not dates and moments that are not timestamps.
void tick(Todo &todo, const QString &key, const QString &moment)
{
    todo.completedDates.append(key);
    todo.completedTimestamps.insert(key, moment);
}

// Writes, serialises, parses and reads back; if the reader answers Skipped, the detail is logged
// and std::get then throws std::bad_variant_access, so the row fails instead of comparing an empty
// to-do.
Todo readBack(const Todo &todo)
{
    const ical::Component resource = todo_vtodo::resource(todo, kWrite);
    // Through the text, as another program or a later run would read it.
    const ical::Component parsed = ical::parse(ical::text(resource.get()));
    const auto read = todo_vtodo::readResource(parsed.get(), kRead);
    if (const auto *skipped = std::get_if<todo_vtodo::Skipped>(&read))
        qWarning("skipped: %s", qPrintable(skipped->detail));
    return std::get<Todo>(read);
}

// Adds a case under its name with `row << todo`, as QTest::newRow does.
struct Row
{
    // Refers to roundTripCases' own list, so a Row must not outlive it; each one is used at once
    // in a single `<<`.
    QList<std::pair<QByteArray, Todo>> &cases;
    // Only the pointer is kept, and `<<` copies it into a QByteArray, so a loop variable's string
    // is safe to pass.
    const char *name;
    void operator<<(const Todo &todo) { cases.append({ QByteArray(name), todo }); }
};

// The cases live in a plain list, not in QTest rows, because the whole-file tests need all of them
// at once outside any data function.
QList<std::pair<QByteArray, Todo>> roundTripCases()
{
    QList<std::pair<QByteArray, Todo>> cases;
    // Named like QTest::newRow so each case reads as it would in a data function.
    auto newRow = [&cases](const char *name) { return Row { cases, name }; };
    // The task day of most cases; a Friday, so formTodo gives weekday 5, month day 7 and year
    // month 3.
    const QDate friday(2025, 3, 7);

    // The to-do exactly as formTodo builds it, with no field changed.
    newRow("a to-do as the form saves it") << formTodo(QStringLiteral("a"), friday);
    {
        Todo todo = formTodo(QStringLiteral("b"), friday);
        // Commas, semicolons and backslashes are the characters TEXT escaping must handle; the
        // emoji are surrogate pairs in UTF-16.
        todo.title = QStringLiteral("买菜 🥦🍅, 再去银行; 办卡\\转账");
        // 300 copies of U+6587 take 900 bytes in UTF-8, far past the 75-octet line limit, so the
        // value is folded over many lines; the trailing blank lines check that final line breaks
        // survive.
        todo.notes = QStringLiteral("第一行，逗号, 分号; 反斜杠\\ 冒号: \n第二行 😀\n\n")
            + QString(300, QChar(0x6587)) + QStringLiteral(" end");
        newRow("Chinese, emoji, escaping and folding") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("c"), friday);
        // Leading spaces and a trailing tab must come back; a reader that trims values would lose
        // them.
        todo.title = QStringLiteral("  spaces around\t");
        // CR LF pairs and the controls U+0001 and U+0007, which the RFC 5545 TEXT grammar does not
        // allow unescaped; the round trip still expects them back exactly.
        todo.notes = QStringLiteral("\r\nwindows line\r\nends\x01 and a bell\x07 ");
        newRow("edges and control characters") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("d"), friday);
        // The list must come back in order, with the spaces, the empty tag, the separators and the
        // repeated tag, because == compares the whole QList.
        todo.tags = { QStringLiteral("工作"), QStringLiteral(" 学习 "), QStringLiteral(""),
            QStringLiteral("a,b"), QStringLiteral("x;y"), QStringLiteral("back\\"),
            QStringLiteral("工作") };
        newRow("tags in their order, untrimmed, with commas") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("d2"), friday);
        // Each value here differs from what its standard property carries, so it travels in
        // its X-ORVELLA- property as JSON: commas, semicolons and escapes in and between
        // its members.
        todo.title = QStringLiteral(" 逗号, 分号; 反斜杠\\ 引号\" \n第二行,;\\n ");
        todo.tags = { QStringLiteral("a,b"), QStringLiteral("c;d"), QStringLiteral("\"q\",\\") };
        todo.deadlineType = DeadlineType::specificDate;
        todo.deadlineDate = LocalDateTime(2025, 3, 10, 18, 0);
        // 25:70 is no time of day, yet the same value is expected back.
        todo.reminderTime = TimeOfDay { 25, 70 };
        // The key and the moment both hold commas, semicolons or a backslash, the separators of
        // the formats they are written in.
        tick(todo, QStringLiteral("a,b;c"), QStringLiteral("x\\,y"));
        newRow("separators in exact values") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("e"), friday);
        todo.tags = { QStringLiteral("家务"), QStringLiteral("project") };
        todo.isCompleted = true;
        // The row name calls the last argument microseconds, finer than the whole seconds a
        // COMPLETED property holds, so the value is expected back with its fraction.
        todo.completedAt = LocalDateTime(2025, 3, 7, 14, 3, 22, 518, 734);
        newRow("completed with microseconds") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("f"), friday);
        todo.isCompleted = true;
        // A whole-second completion, the case a standard DATE-TIME can carry without anything
        // lost.
        todo.completedAt = LocalDateTime(2025, 3, 7, 14, 3, 22);
        newRow("completed on a whole second") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("g"), friday);
        todo.isCompleted = true;
        // Completed with no completedAt; the round trip must not invent a moment.
        newRow("completed without a moment") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("h"), friday);
        // The reverse: a completion moment on a to-do that is not completed must come back as it
        // was.
        todo.completedAt = LocalDateTime(2025, 3, 7, 14, 3, 22, 518);
        newRow("a moment without completion") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("i"), friday, RepeatRule::daily);
        // The keys are added out of date order and must come back in the order they were added,
        // since == compares the list; the third one was ticked two days after its day.
        tick(todo, QStringLiteral("2025-03-07"), QStringLiteral("2025-03-07T21:00:01.250"));
        tick(todo, QStringLiteral("2025-03-09"), QStringLiteral("2025-03-09T07:12:09.000001"));
        tick(todo, QStringLiteral("2025-03-08"), QStringLiteral("2025-03-10T08:00:00.000"));
        newRow("daily, ticked out of order") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("j"), friday, RepeatRule::weekly);
        // The rule falls on Monday and Wednesday, while the ticked keys include the Friday task
        // day and a Saturday that the rule never produces, and one key ticked later than its day.
        todo.repeatWeekdays = { 1, 3 };
        tick(todo, QStringLiteral("2025-03-07"), QStringLiteral("2025-03-07T09:00:00.100"));
        tick(todo, QStringLiteral("2025-03-08"), QStringLiteral("2025-03-08T09:00:00.200"));
        tick(todo, QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10T09:00:00.300"));
        tick(todo, QStringLiteral("2025-03-05"), QStringLiteral("2025-03-11T09:00:00.400"));
        tick(todo, QStringLiteral("2025-03-12"), QStringLiteral("2025-03-12T09:00:00.500"));
        newRow("weekly off its task day, days ticked that show and that do not") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("k"), friday, RepeatRule::weekly);
        // An empty weekday list, which must come back empty, not filled in with the task day's
        // weekday 5.
        todo.repeatWeekdays = {};
        tick(todo, QStringLiteral("2025-03-14"), QStringLiteral("2025-03-14T20:00:00.000"));
        newRow("weekly on the task date's weekday") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("l"), friday, RepeatRule::weekly);
        // 0 and 8 lie outside Qt's 1 to 7, so no real weekday is named.
        todo.repeatWeekdays = { 0, 8 };
        tick(todo, QStringLiteral("2025-03-07"), QStringLiteral("2025-03-07T20:00:00.000"));
        tick(todo, QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10T20:00:00.000"));
        newRow("weekly on no real weekday") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("l2"), friday, RepeatRule::monthly);
        // A month day of 0 together with both whole-to-do completion and per-day ticks, so neither
        // must absorb the other.
        todo.repeatMonthDay = 0;
        todo.isCompleted = true;
        todo.completedAt = LocalDateTime(2025, 3, 7, 9, 0, 0, 5);
        tick(todo, QStringLiteral("2025-03-08"), QStringLiteral("2025-03-08T20:00:00.000"));
        tick(todo, QStringLiteral("2025-03-07"), QStringLiteral("2025-03-09T20:00:00.000"));
        newRow("a rule on no day, ticked and completed as a whole") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("m"), friday, RepeatRule::weekly);
        // The duplicate 7 and the out-of-range 9 must both survive, in this order.
        todo.repeatWeekdays = { 7, 9, 7, 1 };
        newRow("weekly with a weekday 9 and one twice") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("n"), QDate(2025, 1, 15), RepeatRule::monthly);
        // Months shorter than 31 days; the second tick sits on the last day of February.
        todo.repeatMonthDay = 31;
        tick(todo, QStringLiteral("2025-01-31"), QStringLiteral("2025-01-31T23:59:59.999"));
        tick(todo, QStringLiteral("2025-02-28"), QStringLiteral("2025-02-28T10:00:00.000"));
        newRow("monthly on the 31st") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("o"), friday, RepeatRule::monthly);
        // No month has a 40th day, yet the value must survive unchanged.
        todo.repeatMonthDay = 40;
        newRow("monthly on the 40th") << todo;
    }
    {
        // A leap-day task date, ticked again four years later on the next leap day.
        Todo todo = repeating(QStringLiteral("p"), QDate(2024, 2, 29), RepeatRule::yearly);
        tick(todo, QStringLiteral("2028-02-29"), QStringLiteral("2028-02-29T06:00:00.001"));
        newRow("yearly on 29 February") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("q"), friday, RepeatRule::yearly);
        // A February 30 that no year has.
        todo.repeatYearMonth = 2;
        todo.repeatYearDay = 30;
        newRow("yearly on 30 February") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("r"), friday, RepeatRule::yearly);
        // Neither month 13 nor day -1 exists; both must come back as stored.
        todo.repeatYearMonth = 13;
        todo.repeatYearDay = -1;
        newRow("yearly in month 13") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("s"), friday);
        // With formTodo's rule left alone, ticks must still survive, including a key that is not a
        // date and one not zero-padded.
        tick(todo, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-01T08:00:00.000"));
        tick(todo, QStringLiteral("someday"), QStringLiteral("not a moment"));
        tick(todo, QStringLiteral("2025-3-2"), QStringLiteral("2025-03-02T08:00:00"));
        newRow("ticked days kept after the rule went") << todo;
    }
    {
        Todo todo = repeating(QStringLiteral("t"), friday, RepeatRule::daily);
        // A moment without seconds or zero-padding, then a key with no timestamp at all, so the
        // two completion fields differ in size.
        tick(todo, QStringLiteral("2025-03-08"), QStringLiteral("2025-03-08T8:00"));
        todo.completedDates.append(QStringLiteral("2025-03-09"));
        newRow("a tick with an odd moment and one without") << todo;
    }
    // One row per reminder time; each starts from a daily to-do, and the last time is out of
    // range.
    for (const auto &[name, time] : { std::pair { "reminder at 09:30", TimeOfDay { 9, 30 } },
             std::pair { "reminder at midnight", TimeOfDay { 0, 0 } },
             std::pair { "reminder at 23:59", TimeOfDay { 23, 59 } },
             std::pair { "reminder at 25:70", TimeOfDay { 25, 70 } } }) {
        Todo todo = repeating(QStringLiteral("u"), friday, RepeatRule::daily);
        todo.reminderTime = time;
        newRow(name) << todo;
    }
    // Each row sets both deadline type and date; the last two leave the date empty, once with a
    // specific-date type and once permanent.
    for (const auto &[name, type, date] :
        { std::tuple { "deadline days later", DeadlineType::specificDate,
              std::optional(LocalDateTime(2025, 3, 10)) },
            std::tuple { "deadline on the task date", DeadlineType::specificDate,
                std::optional(LocalDateTime(2025, 3, 7)) },
            std::tuple { "deadline before the task date", DeadlineType::specificDate,
                std::optional(LocalDateTime(2025, 3, 1)) },
            std::tuple { "deadline with a time of day", DeadlineType::specificDate,
                std::optional(LocalDateTime(2025, 3, 10, 18, 0)) },
            std::tuple { "deadline type without a date", DeadlineType::specificDate,
                std::optional<LocalDateTime>() },
            std::tuple { "no deadline and no date", DeadlineType::permanent,
                std::optional<LocalDateTime>() } }) {
        Todo todo = formTodo(QStringLiteral("v"), friday);
        todo.deadlineType = type;
        todo.deadlineDate = date;
        newRow(name) << todo;
    }
    {
        // A deadline on a repeating to-do, well past the first occurrences.
        Todo todo = repeating(QStringLiteral("w"), friday, RepeatRule::weekly);
        todo.deadlineType = DeadlineType::specificDate;
        todo.deadlineDate = LocalDateTime(2025, 4, 1);
        newRow("deadline of a repeating to-do") << todo;
    }
    // 0x1FF2196F3 needs more than 32 bits and -5 is negative, so neither fits in 32 unsigned bits,
    // yet both are expected back exactly.
    for (const auto &[name, color] : { std::pair { "a CSS colour", qint64(0xFF1E90FF) },
             std::pair { "a colour between names", qint64(0xFF4CAF50) },
             std::pair { "a translucent colour", qint64(0x802196F3) },
             std::pair { "bits above 32", qint64(0x1FF2196F3) },
             std::pair { "a negative value", qint64(-5) } }) {
        Todo todo = formTodo(QStringLiteral("x"), friday);
        todo.colorValue = color;
        newRow(name) << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("y"), friday);
        todo.focusMinutes = 50;
        // 123456789012 is beyond the range of a 32-bit int, so the value must travel at 64 bits.
        todo.totalFocusedSeconds = 123456789012;
        newRow("focus length and focused time") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("z"), friday);
        todo.focusMinutes = 0;
        // Zero minutes and a negative focused time must come back as they are.
        todo.totalFocusedSeconds = -5;
        newRow("odd focus numbers") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("aa"), friday);
        // A task date with a time and milliseconds, where every other case uses a date alone.
        todo.taskDate = LocalDateTime(2025, 3, 7, 20, 15, 1, 250);
        newRow("a task date with a time of day") << todo;
    }
    {
        Todo todo = formTodo(QStringLiteral("ab"), QDate(2025, 3, 30));
        // Berlin's clocks skip from 02:00 to 03:00 that night, and go back an hour in
        // October.
        todo.createdAt = LocalDateTime(2025, 3, 30, 2, 30);
        todo.isCompleted = true;
        // 02:30 occurs twice in the Berlin zone on that night, so the writer must keep which of
        // the two hours was meant.
        todo.completedAt = LocalDateTime(2025, 10, 26, 2, 30, 5);
        newRow("moments a clock change skips or repeats") << todo;
    }
    {
        // Weekdays, year month and year day belong to other rules; a monthly to-do must still keep
        // them.
        Todo todo = repeating(QStringLiteral("ac"), QDate(2025, 3, 1), RepeatRule::monthly);
        todo.repeatMonthDay = 7;
        todo.repeatWeekdays = { 2, 4 };
        todo.repeatYearMonth = 11;
        todo.repeatYearDay = 3;
        newRow("settings of the other rules kept") << todo;
    }
    // Ids by position, "case-0", "case-1" and so on; the loops above reuse "u", "v" and "x", and
    // without this the whole file would hold several to-dos with one id.
    for (qsizetype i = 0; i < cases.size(); ++i)
        cases[i].second.id = QStringLiteral("case-%1").arg(i);
    return cases;
}

using Edit = std::function<void(icalcomponent *main)>;
using Expect = std::function<void(const Todo &)>;

// Removes every property of `kind` from `main`, then adds `replacement` unless it is null; null
// stands for another program leaving the property out.
void replaceProperty(icalcomponent *main, icalproperty_kind kind, icalproperty *replacement)
{
    ical::removeProperties(
        main, [kind](icalproperty *property) { return icalproperty_isa(property) == kind; });
    if (replacement)
        ical::add(main, replacement);
}

icalcomponent *mainOf(icalcomponent *calendar)
{
    return todo_vtodo::componentsOf(calendar).first().master;
}

// Like readBack, but for a calendar that is already built; it goes through the text too, and a
// Skipped result makes std::get throw without logging.
Todo readCalendar(const icalcomponent *calendar)
{
    const ical::Component parsed = ical::parse(ical::text(calendar));
    return std::get<Todo>(todo_vtodo::readResource(parsed.get(), kRead));
}

// The content lines of `text` whose names start with `prefix`, unfolded.
QList<QByteArray> contentLines(const QByteArray &text, QByteArrayView prefix)
{
    // Joins folded lines by removing each CRLF followed by a space, so "X-A:ab\r\n c" becomes
    // "X-A:abc".
    QByteArray unfolded = text;
    unfolded.replace("\r\n ", "");
    QList<QByteArray> lines;
    for (const QByteArray &line : unfolded.split('\n')) {
        if (line.startsWith(prefix))
            lines.append(line.chopped(1));
    }
    return lines;
}

// A value as a reader that follows the TEXT type (RFC 5545 3.3.11) takes it: the texts that
// bare commas part, each unescaped.
QStringList textValues(const QByteArray &line)
{
    // The value starts after the first colon; bytes are collected and decoded as UTF-8 only when a
    // value ends, so multi-byte characters are never split.
    QStringList values { QString() };
    QByteArray value;
    for (qsizetype at = line.indexOf(':') + 1; at < line.size(); ++at) {
        const char c = line.at(at);
        // "\n" or "\N" gives a line break and any other escaped byte stands for itself; a
        // backslash as the very last byte is kept as it is.
        if (c == '\\' && at + 1 < line.size()) {
            const char escaped = line.at(++at);
            value.append(escaped == 'n' || escaped == 'N' ? '\n' : escaped);
        } else if (c == ',') {
            values.last() = QString::fromUtf8(value);
            values.append(QString());
            value.clear();
        } else {
            value.append(c);
        }
    }
    values.last() = QString::fromUtf8(value);
    return values;
}

// The values of the properties whose names start with `prefix`, as libical reads them, in the
// order of the text.
void collectXValues(const icalcomponent *component, QByteArrayView prefix, QStringList &values)
{
    // A component's own properties come before its children, as iCalendar text orders them, so the
    // list matches the order of contentLines.
    ical::forEachProperty(component, ICAL_X_PROPERTY, [&](icalproperty *property) {
        if (QByteArrayView(icalproperty_get_x_name(property)).startsWith(prefix))
            values.append(QString::fromUtf8(icalproperty_get_x(property)));
    });
    ical::forEachComponent(component, ICAL_ANY_COMPONENT,
        [&](icalcomponent *child) { collectXValues(child, prefix, values); });
}

} // namespace

// Lets addColumn and QFETCH carry the std::function types.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Expect)

class IcsRoundTripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFieldComesBack_data()
    {
        QTest::addColumn<Todo>("todo");
        // Each case becomes a QTest row under its own name.
        for (const auto &[name, todo] : roundTripCases())
            QTest::newRow(name.constData()) << todo;
    }

    void everyFieldComesBack()
    {
        QFETCH(Todo, todo);
        const Todo back = readBack(todo);
        // Comparing the encoded text first shows which field differs on failure; == then checks
        // the to-dos themselves.
        QCOMPARE(todo_files::encodeTodos({ back }), todo_files::encodeTodos({ todo }));
        QVERIFY(back == todo);
    }

    // Calendar servers read an X- property as TEXT, where a bare comma ends the value: each of
    // Orvella's exact values is one whole TEXT value, the same libical reads.
    void exactValuesAreWholeTextValues_data() { everyFieldComesBack_data(); }

    // Every prefixed line, read the way a TEXT reader splits values, must be exactly one value
    // equal to what libical parsed; a bare comma in a line would give two values and fail.
    void exactValuesAreWholeTextValues()
    {
        QFETCH(Todo, todo);
        const QByteArray text = ical::text(todo_vtodo::resource(todo, kWrite).get());
        const QList<QByteArray> lines = contentLines(text, vtodo_fields::kPrefix);
        QStringList read;
        collectXValues(ical::parse(text).get(), vtodo_fields::kPrefix, read);
        // Equal counts first, so the pairwise loop compares each line with the value parsed from
        // it.
        QCOMPARE(lines.size(), read.size());
        for (qsizetype at = 0; at < lines.size(); ++at)
            QCOMPARE(textValues(lines.at(at)), QStringList { read.at(at) });
    }

    // libical reads "\," in a value as a comma and writes the comma back bare; another program's
    // X- text must go back to the server as it came, or a reader cuts it at the comma.
    void othersXValuesGoBackAsTheyCame_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("escaped comma") << QByteArray("X-MOZ-LASTACK:a\\,b");
        QTest::newRow("escaped semicolon") << QByteArray("X-APPLE-NOTE:g\\;h");
        QTest::newRow("said to be text") << QByteArray("X-NOTE;VALUE=TEXT:e\\,f");
        QTest::newRow("a parameter") << QByteArray("X-NOTE;X-SOURCE=phone:one\\, two");
        // A URI value is not TEXT, so its comma is bare in the input and must stay bare.
        QTest::newRow("a URI keeps its comma")
            << QByteArray("X-LINK;VALUE=URI:http://a.example/x,y");
    }

    void othersXValuesGoBackAsTheyCame()
    {
        QFETCH(QByteArray, line);
        // A minimal calendar with the properties a VCALENDAR and a VTODO require, with the line
        // under test inside the VTODO.
        const QByteArray stored = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
                                  "BEGIN:VTODO\r\nUID:a\r\nSUMMARY:x\r\n"
            + line + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        // The line must appear exactly, with its CRLF, so a comma or semicolon written back bare
        // fails the check.
        QVERIFY2(ical::text(ical::parse(stored).get()).contains(line + "\r\n"), line);
    }

    void aWholeFileComesBackByteForByte()
    {
        QList<Todo> todos;
        for (const auto &[name, todo] : roundTripCases())
            todos.append(todo);
        const QByteArray text = ics_file::encode(todos, kWrite);
        const auto decoded = ics_file::decode(text, kRead);
        const auto &back = std::get<ics_file::Decoded>(decoded);
        // No to-do may be skipped, or the comparisons below would not line up.
        QVERIFY(back.skipped.isEmpty());
        // Setting ICS_DUMP prints the whole file for inspection.
        if (qEnvironmentVariableIsSet("ICS_DUMP"))
            qWarning("%s", text.constData());
        QCOMPARE(todo_files::encodeTodos(back.todos), todo_files::encodeTodos(todos));
        QVERIFY(back.todos == todos);
    }

    // libical's own checks: every property reads without an error, unknown parameters count
    // as errors, and every component has what RFC 5545 requires of it and nothing it forbids.
    void theFileIsStrictICalendar()
    {
        QList<Todo> todos;
        for (const auto &[name, todo] : roundTripCases())
            todos.append(todo);
        const QByteArray text = ics_file::encode(todos, kWrite);
        QList<QByteArray> lines = text.split('\n');
        // An empty last piece means the text ends with a line break.
        QVERIFY(lines.takeLast().isEmpty());
        for (const QByteArray &line : lines) {
            // Each line ends in CRLF and holds at most 75 octets before its CR, the RFC 5545 limit
            // on content lines.
            QVERIFY2(line.endsWith('\r'), line.constData());
            QVERIFY2(line.size() - 1 <= 75, line.constData());
        }
        // The unknown-token setting is global in libical, so it is saved and restored right after
        // the parse, before any check can return early.
        const ical_unknown_token_handling before = ical_get_unknown_token_handling_setting();
        ical_set_unknown_token_handling_setting(ICAL_TREAT_AS_ERROR);
        const ical::Component calendar = ical::parse(text);
        ical_set_unknown_token_handling_setting(before);
        QVERIFY(calendar);
        // Counted again after icalrestriction_check because that check records the violations it
        // finds in the component as error properties.
        QCOMPARE(icalcomponent_count_errors(calendar.get()), 0);
        QVERIFY(icalrestriction_check(calendar.get()));
        QCOMPARE(icalcomponent_count_errors(calendar.get()), 0);
    }

    // Another program that knows nothing of the X-ORVELLA- properties changes the standard one
    // and leaves them as they were: its change is what comes in.
    void anotherProgramsChangeWins_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Expect>("expect");
        const QDate friday(2025, 3, 7);
        // A to-do with an untrimmed title, a timed task date, odd weekdays, a colour, a reminder
        // and a precise creation moment, so each edit can be seen to win over values the app's own
        // properties also hold.
        Todo todo = formTodo(QStringLiteral("edited"), friday);
        todo.title = QStringLiteral("  spaces around ");
        todo.taskDate = LocalDateTime(2025, 3, 7, 20, 15);
        todo.repeatRule = RepeatRule::weekly;
        todo.repeatWeekdays = { 7, 9, 1 };
        todo.colorValue = 0xFF4CAF50;
        todo.reminderTime = TimeOfDay { 9, 30 };
        todo.createdAt = LocalDateTime(2025, 3, 1, 8, 30, 12, 345);

        QTest::newRow("title") << todo << Edit([](icalcomponent *main) {
            replaceProperty(main, ICAL_SUMMARY_PROPERTY, icalproperty_new_summary("新标题"));
        }) << Expect([](const Todo &read) { QCOMPARE(read.title, QStringLiteral("新标题")); });
        // The task-date row uses a copy without a repeat rule.
        Todo plain = todo;
        plain.repeatRule = RepeatRule::none;
        QTest::newRow("task date") << plain << Edit([](icalcomponent *main) {
            // Day 69 of the year is the Monday three days after the task Friday; is_date makes the
            // value a DATE, expected back as a date-only task date.
            icaltimetype day = icaltime_from_day_of_year(69, 2025);
            day.is_date = 1;
            replaceProperty(main, ICAL_DTSTART_PROPERTY, icalproperty_new_dtstart(day));
        }) << Expect([](const Todo &read) { QCOMPARE(read.taskDate, LocalDateTime(2025, 3, 10)); });
        QTest::newRow("rule") << todo << Edit([](icalcomponent *main) {
            replaceProperty(main, ICAL_RRULE_PROPERTY,
                icalproperty_new_rrule(icalrecurrencetype_from_string("FREQ=DAILY")));
        }) << Expect([](const Todo &read) {
            QCOMPARE(read.repeatRule, RepeatRule::daily);
            // The daily rule is expected to bring the weekdays back to the task day's { 5 }, not
            // the { 7, 9, 1 } that were written.
            QCOMPARE(read.repeatWeekdays, QList<int> { 5 });
        });
        QTest::newRow("colour") << todo << Edit([](icalcomponent *main) {
            // A colour name, expected to be read as opaque red, 0xFFFF0000.
            replaceProperty(main, ICAL_COLOR_PROPERTY, icalproperty_new_color("Red"));
        }) << Expect([](const Todo &read) { QCOMPARE(read.colorValue, qint64(0xFFFF0000)); });
        QTest::newRow("colour left out") << todo << Edit([](icalcomponent *main) {
            // Leaving COLOR out is expected to keep the written colour rather than clear it.
            replaceProperty(main, ICAL_COLOR_PROPERTY, nullptr);
        }) << Expect([](const Todo &read) { QCOMPARE(read.colorValue, qint64(0xFF4CAF50)); });
        QTest::newRow("created") << todo << Edit([](icalcomponent *main) {
            replaceProperty(main, ICAL_CREATED_PROPERTY,
                icalproperty_new_created(icaltime_from_string("20250302T000000Z")));
        }) << Expect([](const Todo &read) {
            // Midnight UTC read in Berlin, one hour ahead at that time of year, gives 01:00.
            QCOMPARE(read.createdAt, LocalDateTime(2025, 3, 2, 1, 0));
        });
        QTest::newRow("created left out") << todo << Edit([](icalcomponent *main) {
            replaceProperty(main, ICAL_CREATED_PROPERTY, nullptr);
        }) << Expect([](const Todo &read) {
            // The DTSTAMP, 12:00 UTC, rather than the moment of reading.
            QCOMPARE(read.createdAt, LocalDateTime(2025, 3, 7, 13, 0));
        });
        QTest::newRow("reminder") << todo << Edit([](icalcomponent *main) {
            // The to-do has a reminder, so its master component holds a VALARM whose trigger is
            // replaced.
            icalcomponent *alarm = icalcomponent_get_first_component(main, ICAL_VALARM_COMPONENT);
            replaceProperty(alarm, ICAL_TRIGGER_PROPERTY,
                icalproperty_new_trigger(icaltriggertype_from_string("PT10H")));
        }) << Expect([](const Todo &read) {
            // A trigger ten hours after the start is expected to read as a 10:00 reminder.
            QCOMPARE(read.reminderTime, (TimeOfDay { 10, 0 }));
        });

        Todo done = formTodo(QStringLiteral("done"), friday);
        done.isCompleted = true;
        done.completedAt = LocalDateTime(2025, 3, 7, 14, 3, 22, 518);
        done.deadlineType = DeadlineType::specificDate;
        done.deadlineDate = LocalDateTime(2025, 3, 10, 18, 0);
        // Both the status and the completion moment are changed, as a program taking back a
        // completion would do.
        QTest::newRow("completion taken back") << done << Edit([](icalcomponent *main) {
            replaceProperty(
                main, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
            replaceProperty(main, ICAL_COMPLETED_PROPERTY, nullptr);
        }) << Expect([](const Todo &read) {
            QVERIFY(!read.isCompleted);
            QCOMPARE(read.completedAt, std::nullopt);
        });
        // Without DUE, the deadline is expected to become permanent with no date.
        QTest::newRow("due date removed") << done << Edit([](icalcomponent *main) {
            replaceProperty(main, ICAL_DUE_PROPERTY, nullptr);
        }) << Expect([](const Todo &read) {
            QCOMPARE(read.deadlineType, DeadlineType::permanent);
            QCOMPARE(read.deadlineDate, std::nullopt);
        });
    }

    void anotherProgramsChangeWins()
    {
        QFETCH(Todo, todo);
        QFETCH(Edit, edit);
        QFETCH(Expect, expect);
        const ical::Component calendar = todo_vtodo::resource(todo, kWrite);
        edit(mainOf(calendar.get()));
        // The edit acts on the written component, and the result is read back through its text.
        expect(readCalendar(calendar.get()));
    }

    // A resource as another program stored it keeps all Orvella does not map when Orvella
    // writes its to-do back into it.
    void writingBackKeepsWhatOthersAdded()
    {
        // A stored resource, with a priority and an email alarm added, neither of which the to-do
        // has a field for.
        const ical::Component base = ical::parse(testData(QStringLiteral("ics/weekly_byday.ics")));
        icalcomponent *main = mainOf(base.get());
        ical::add(main, icalproperty_new_priority(1));
        icalcomponent *mail = icalcomponent_new_valarm();
        ical::add(mail, icalproperty_new_action(ICAL_ACTION_EMAIL));
        ical::add(mail, icalproperty_new_trigger(icaltriggertype_from_string("-P1D")));
        icalcomponent_add_component(main, mail);
        Todo todo = readCalendar(base.get());

        todo.title = QStringLiteral("每周复盘和计划");
        todo.reminderTime = TimeOfDay { 20, 0 };
        // The first toggle takes back a day the stored resource had ticked; the second ticks the
        // task Friday.
        todo = todo.toggleCompletionForDate(LocalDateTime(2025, 3, 5), LocalDateTime(2025, 3, 8));
        todo = todo.toggleCompletionForDate(
            LocalDateTime(2025, 3, 7), LocalDateTime(2025, 3, 8, 9, 0, 0, 250));
        // Passing the stored resource makes the writer build on it rather than start from nothing.
        const ical::Component written = todo_vtodo::resource(todo, kWrite, base.get());

        const Todo back = readCalendar(written.get());
        QCOMPARE(todo_files::encodeTodos({ back }), todo_files::encodeTodos({ todo }));
        const QByteArray text = ical::text(written.get());
        for (const char *kept : { "PRIORITY:1", "X-APPLE-SORT-ORDER:12", "BEGIN:VTIMEZONE",
                 "ACTION:EMAIL", "TZID:Asia/Shanghai" })
            QVERIFY2(text.contains(kept), kept);
        // Two alarms: the to-do's own reminder and the email alarm another program added.
        QCOMPARE(text.count("BEGIN:VALARM"), 2);
        // The day no longer ticked off held nothing of another program's and is gone; the new
        // one has its own component.
        QVERIFY(!text.contains("RECURRENCE-ID;TZID=Asia/Shanghai:20250305"));
        QVERIFY(text.contains("RECURRENCE-ID;VALUE=DATE:20250307"));
    }
};

QTEST_GUILESS_MAIN(IcsRoundTripTest)

#include "tst_ics_round_trip.moc"
