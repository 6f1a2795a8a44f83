#include "models/format_error.h"
#include "models/json_text.h"
#include "models/todo_files.h"

#include <QFile>
#include <QTest>

#include <boost/json.hpp>

#include <limits>

namespace {

// Reads a test data file whole. qFatal stops the whole run when the file cannot be opened, so a
// test never goes on with an empty array it did not ask for.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// The smallest object an older file may hold: only the required keys.
boost::json::object minimalObject()
{
    // colorValue here is 0xFF2196F3 written in decimal, and createdAt carries 250 milliseconds.
    // olderObjectGetsDefaults depends on this exact createdAt, because it expects the derived task
    // date to equal it.
    return boost::json::parse(R"({"id":"a","title":"t","colorValue":4280391411,"deadlineType":0,)"
                              R"("repeatRule":0,"createdAt":"2025-03-06T20:15:01.250"})")
        .as_object();
}

} // namespace

// Each private slot is a test that QTest runs in turn. A slot whose name ends in _data supplies
// rows to the slot of the same name without the suffix, which reads them with QFETCH.
class TodoJsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Encoding what was decoded must give back the fixture's exact bytes, so any change to key
    // order, spacing or number form fails here. Decoding the re-encoded text must also give equal
    // records.
    void fileRoundTripsByteForByte()
    {
        const QByteArray original = fixture("todos_microseconds.json");
        const QList<Todo> todos = todo_files::decodeTodos(original);
        QCOMPARE(todos.size(), 2);
        QCOMPARE(todo_files::encodeTodos(todos), original);
        QCOMPARE(todo_files::decodeTodos(todo_files::encodeTodos(todos)), todos);

        const Todo &first = todos.at(0);
        QCOMPARE(first.title, QStringLiteral("写周报"));
        QCOMPARE(first.color(), 0xFF2196F3u);
        // The sub-second part is kept to the microsecond: 518734, not only the 518 milliseconds.
        QCOMPARE(first.completedAt->microsecondOfSecond(), 518734);
        QCOMPARE(first.reminderTime, (TimeOfDay { 9, 30 }));
        // Timestamps are kept as the texts that were read, so a sixth fractional digit such as
        // .000001 survives unchanged.
        QCOMPARE(todos.at(1).completedTimestamps.value(QStringLiteral("2025-03-03")),
            QStringLiteral("2025-03-03T07:12:09.000001"));
    }

    // Pins the complete written form of a record. Every key is written in a fixed order, even when
    // it is empty or null. Defaults are written too, such as focusMinutes 25 and repeatMonthDay 1.
    // colorValue 0xFF2196F3 comes out as the decimal 4280391411.
    void writesExactKeyOrderAndForms()
    {
        Todo todo;
        todo.id = QStringLiteral("x");
        todo.title = QStringLiteral("标题");
        todo.colorValue = 0xFF2196F3;
        todo.taskDate = LocalDateTime(2025, 3, 7);
        todo.createdAt = LocalDateTime(2025, 3, 7, 14, 3, 22, 518, 734);
        // The later day is inserted first. The expected text keeps that insertion order in
        // completedTimestamps instead of sorting the keys.
        todo.completedTimestamps.insert(QStringLiteral("2025-03-09"), QStringLiteral("b"));
        todo.completedTimestamps.insert(QStringLiteral("2025-03-08"), QStringLiteral("a"));
        // A moment with microseconds is written with six fractional digits (.518734), and a
        // midnight without them is written with three (.000).
        QCOMPARE(todo_files::encodeTodos({ todo }),
            QByteArray(R"([{"id":"x","title":"标题","notes":"","colorValue":4280391411,)"
                       R"("taskDate":"2025-03-07T00:00:00.000","deadlineType":0,)"
                       R"("deadlineDate":null,"reminderTime":null,"repeatRule":0,)"
                       R"("repeatWeekdays":[],"repeatMonthDay":1,"repeatYearMonth":1,)"
                       R"("repeatYearDay":1,"isCompleted":false,"focusMinutes":25,)"
                       R"("totalFocusedSeconds":0,"tags":[],"completedDates":[],)"
                       R"("completedTimestamps":{"2025-03-09":"b","2025-03-08":"a"},)"
                       R"("completedAt":null,"createdAt":"2025-03-07T14:03:22.518734"}])"));
        // An empty list is written as [] with no whitespace.
        QCOMPARE(todo_files::encodeTodos({}), QByteArray("[]"));
    }

    // Every date-time of a record is written in the one form the file has always had, on
    // either side of the years 1 to 9999 as well.
    void writesDateTimesInTheirIsoForm_data()
    {
        QTest::addColumn<LocalDateTime>("moment");
        QTest::addColumn<QString>("text");

        QTest::newRow("midnight") << LocalDateTime(2025, 3, 7) << "2025-03-07T00:00:00.000";
        QTest::newRow("microseconds")
            << LocalDateTime(2025, 3, 7, 23, 59, 59, 999, 1) << "2025-03-07T23:59:59.999001";
        QTest::newRow("year 1") << LocalDateTime(1, 1, 1, 8) << "0001-01-01T08:00:00.000";
        QTest::newRow("year 9999")
            << LocalDateTime(9999, 12, 31, 0, 0, 0, 5) << "9999-12-31T00:00:00.005";
        // Outside the years 1 to 9999, the year takes a sign and six digits: +010000 here, and
        // -000044 in the next row.
        QTest::newRow("year 10000") << LocalDateTime(10000, 1, 2) << "+010000-01-02T00:00:00.000";
        QTest::newRow("before year 1") << LocalDateTime(-44, 3, 15) << "-000044-03-15T00:00:00.000";
    }

    // Sets all four date-time fields to the same moment, parses the written file back, and
    // compares each key's text on its own. Key order and the other fields play no part in this
    // test.
    void writesDateTimesInTheirIsoForm()
    {
        QFETCH(LocalDateTime, moment);
        QFETCH(QString, text);
        Todo todo;
        todo.taskDate = moment;
        todo.deadlineDate = moment;
        todo.completedAt = moment;
        todo.createdAt = moment;
        const boost::json::value written = json_text::parse(todo_files::encodeTodos({ todo }));
        const boost::json::object &record = written.as_array().at(0).as_object();
        for (const char *key : { "taskDate", "deadlineDate", "completedAt", "createdAt" })
            QCOMPARE(QString::fromStdString(std::string(record.at(key).as_string())), text);
    }

    // The file's text is the one Boost.JSON writes for the same records, for any text a
    // to-do may hold: read back and written again by it, it stays as it is.
    void writesWhatBoostJsonWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");

        QTest::newRow("quotes and backslashes") << QStringLiteral("\"a\\b\" /c/") << qint64(0);
        // Mixes characters that JSON requires to be escaped (below 0x20) with 0x7F, which it does
        // not.
        QTest::newRow("control characters")
            << QStringLiteral("\t\n\r\b\f") + QChar(0x01) + QChar(0x1F) + QChar(0x7F) << qint64(-1);
        QTest::newRow("beyond ASCII")
            << QStringLiteral("周报 🏃 \u2028\u00e9") << qint64(4294967295);
        // A lone high surrogate before x, which has no valid UTF-8 form of its own.
        QTest::newRow("a half surrogate pair")
            << QString(QChar(0xD83C)) + QStringLiteral("x") << std::numeric_limits<qint64>::min();
        // A null QString, and the two extreme 64-bit integers, which are also stored in
        // colorValue.
        QTest::newRow("empty") << QString() << std::numeric_limits<qint64>::max();
    }

    // Fills every string and number field with the row's values and writes two copies of the
    // record, so the separator between array elements is covered as well. The output must equal
    // what Boost.JSON serializes after parsing it, which means the same escaping, number forms and
    // key order.
    void writesWhatBoostJsonWrites()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        Todo todo;
        todo.id = text;
        todo.title = text;
        todo.notes = text;
        todo.colorValue = number;
        todo.totalFocusedSeconds = number;
        todo.tags = { text, QStringLiteral("t") };
        todo.reminderTime = TimeOfDay { 7, 5 };
        todo.repeatWeekdays = { 1, 7 };
        todo.completedDates = { text, QStringLiteral("2025-03-08") };
        // The row's text also becomes a completion key, so empty and odd keys are written as well.
        todo.completedTimestamps.insert(text, text);
        todo.completedTimestamps.insert(
            QStringLiteral("2025-03-08"), QStringLiteral("2025-03-08T07:00:00.000"));
        todo.completedAt = LocalDateTime(2025, 3, 8, 7, 0);

        const QByteArray written = todo_files::encodeTodos({ todo, todo });
        QCOMPARE(json_text::serialize(json_text::parse(written)), written);
    }

    // A completion history reads back as the texts it was read as, whether or not they are in
    // the form this program writes.
    void completionTextsReadBackUnchanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("moment");
        QTest::newRow("as written") << "2025-03-07"
                                    << "2025-03-07T14:03:22.518";
        QTest::newRow("microseconds") << "2025-03-07"
                                      << "2025-03-07T14:03:22.518734";
        QTest::newRow("zero microseconds spelled out") << "2025-03-07"
                                                       << "2025-03-07T14:03:22.518000";
        QTest::newRow("first and last year") << "0001-01-01"
                                             << "9999-12-31T23:59:59.999999";
        QTest::newRow("year zero") << "0000-01-01"
                                   << "0000-01-01T00:00:00.000";
        // Neither the day in this row nor hour 24 in the next is valid. Both must still come back
        // as the exact texts.
        QTest::newRow("no such day") << "2025-02-29"
                                     << "2025-02-29T00:00:00.000";
        QTest::newRow("hour 24") << "2024-02-29"
                                 << "2024-02-29T24:00:00.000";
        QTest::newRow("short fields") << "2025-3-7"
                                      << "2025-3-7T14:03:22";
        QTest::newRow("zone") << "2025-03-07"
                              << "2025-03-07T14:03:22.518Z";
        QTest::newRow("six-digit year") << "+010000-01-01"
                                        << "+010000-01-01T00:00:00.000";
        QTest::newRow("wide digits") << "２０２５-03-07"
                                     << "2025-03-07T14:03:22.５18";
        QTest::newRow("words") << "昨天"
                               << "不知道";
        QTest::newRow("empty") << ""
                               << "";
    }

    // Puts the row's day ahead of another day in completedDates, and after it in
    // completedTimestamps. The test then checks that reading keeps the texts and both orders, and
    // that writing gives back the same JSON for both keys.
    void completionTextsReadBackUnchanged()
    {
        QFETCH(QString, key);
        QFETCH(QString, moment);
        const QString other = QStringLiteral("2025-01-01");
        const QString otherMoment = QStringLiteral("2025-01-01T08:00:00.000");
        boost::json::object object = minimalObject();
        object["repeatRule"] = 1;
        object["completedDates"] = boost::json::array { key.toStdString(), other.toStdString() };
        object["completedTimestamps"]
            = boost::json::object { { other.toStdString(), otherMoment.toStdString() },
                  { key.toStdString(), moment.toStdString() } };
        const Todo todo = Todo::fromJson(object);

        // completedDates keeps file order rather than sorted order, so the row's key stays first
        // whatever it sorts as.
        QCOMPARE(todo.completedDates.toStringList(), (QStringList { key, other }));
        QVERIFY(todo.completedDates.contains(key));
        QCOMPARE(todo.completedTimestamps.value(key), moment);
        // The row's key was inserted second into the timestamps, so it must be the last entry.
        QCOMPARE(todo.completedTimestamps.entries().last(), std::pair(key, moment));
        boost::json::object written;
        todo.toJson(written);
        // Comparing serialized text checks the exact strings and their order in one step.
        QCOMPARE(boost::json::serialize(written["completedDates"]),
            boost::json::serialize(object["completedDates"]));
        QCOMPARE(boost::json::serialize(written["completedTimestamps"]),
            boost::json::serialize(object["completedTimestamps"]));

        // The same history built key by key is the same record.
        Todo built = todo;
        built.completedDates = { key, other };
        built.completedTimestamps = {};
        built.completedTimestamps.insert(other, otherMoment);
        built.completedTimestamps.insert(key, moment);
        QCOMPARE(built, todo);
        // Unticking the other day leaves this one as it was.
        built.completedDates.removeAt(1);
        built.completedTimestamps.remove(other);
        QCOMPARE(built.completedDates.toStringList(), QStringList { key });
        QCOMPARE(built.completedTimestamps.entries().first(), std::pair(key, moment));
        QVERIFY(built != todo);
    }

    void olderObjectGetsDefaults()
    {
        const Todo todo = Todo::fromJson(minimalObject());
        QCOMPARE(todo.notes, QString());
        QVERIFY(todo.repeatWeekdays.isEmpty());
        QCOMPARE(todo.repeatMonthDay, 1);
        QCOMPARE(todo.repeatYearMonth, 1);
        QCOMPARE(todo.repeatYearDay, 1);
        QCOMPARE(todo.isCompleted, false);
        QCOMPARE(todo.focusMinutes, 25);
        QCOMPARE(todo.totalFocusedSeconds, 0);
        QVERIFY(todo.tags.isEmpty() && todo.completedDates.isEmpty());
        QVERIFY(todo.completedTimestamps.isEmpty());
        QVERIFY(!todo.completedAt && !todo.deadlineDate && !todo.reminderTime);
        // Without a task date the creation moment stands in, time of day included.
        QCOMPARE(todo.taskDate, LocalDateTime(2025, 3, 6, 20, 15, 1, 250));
    }

    // Each row breaks a single rule: a required key is missing, an enum is outside its range, or a
    // value has the wrong JSON kind. Examples of the last are 0 for a bool, the string "25" for a
    // number, and 1.5 for colorValue.
    void rejectsBadObjects_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("id missing") << QByteArray("id") << QByteArray();
        QTest::newRow("title missing") << QByteArray("title") << QByteArray();
        QTest::newRow("colorValue missing") << QByteArray("colorValue") << QByteArray();
        QTest::newRow("createdAt missing") << QByteArray("createdAt") << QByteArray();
        QTest::newRow("deadlineType missing") << QByteArray("deadlineType") << QByteArray();
        QTest::newRow("repeatRule null") << QByteArray("repeatRule") << QByteArray("null");
        QTest::newRow("repeatRule 5") << QByteArray("repeatRule") << QByteArray("5");
        QTest::newRow("deadlineType 2") << QByteArray("deadlineType") << QByteArray("2");
        QTest::newRow("deadlineType -1") << QByteArray("deadlineType") << QByteArray("-1");
        QTest::newRow("colorValue decimal") << QByteArray("colorValue") << QByteArray("1.5");
        QTest::newRow("title number") << QByteArray("title") << QByteArray("7");
        QTest::newRow("focusMinutes string") << QByteArray("focusMinutes") << QByteArray("\"25\"");
        QTest::newRow("isCompleted 0") << QByteArray("isCompleted") << QByteArray("0");
        QTest::newRow("tags with number") << QByteArray("tags") << QByteArray("[\"a\",1]");
        QTest::newRow("weekday string") << QByteArray("repeatWeekdays") << QByteArray("[\"1\"]");
        QTest::newRow("timestamp number")
            << QByteArray("completedTimestamps") << QByteArray("{\"2025-03-07\":1}");
        // A reminder object needs both hour and minute.
        QTest::newRow("reminder without minute")
            << QByteArray("reminderTime") << QByteArray("{\"hour\":9}");
        QTest::newRow("unparsable date") << QByteArray("taskDate") << QByteArray("\"7 March\"");
        QTest::newRow("completedAt number") << QByteArray("completedAt") << QByteArray("3");
    }

    void rejectsBadObjects()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        boost::json::object object = minimalObject();
        // An empty value, as the missing-key rows give with QByteArray(), means the key is
        // removed. Any other value is parsed as JSON and stored under the key.
        if (value.isEmpty())
            object.erase(key.toStdString());
        else
            object[key.toStdString()] = boost::json::parse(value.toStdString());
        QVERIFY_THROWS_EXCEPTION(FormatError, Todo::fromJson(object));
    }

    // fromJson checks the kinds of values but not these ranges: weekday 9, month day 40 and
    // negative seconds are kept as given. An unknown key causes no error.
    void acceptsUncheckedRangesAndIgnoresUnknownKeys()
    {
        boost::json::object object = minimalObject();
        object["repeatWeekdays"] = boost::json::array { 9 };
        object["repeatMonthDay"] = 40;
        object["totalFocusedSeconds"] = -5;
        object["extra"] = "ignored";
        const Todo todo = Todo::fromJson(object);
        QCOMPARE(todo.repeatWeekdays, QList<int> { 9 });
        QCOMPARE(todo.repeatMonthDay, 40);
        QCOMPARE(todo.totalFocusedSeconds, -5);
    }

    // Decoding is all or nothing. A top-level object, a non-object element, truncated text, or a
    // bad second record each make decodeTodos throw instead of returning the good records.
    void oneBadElementFailsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("object instead of array") << QByteArray("{}");
        QTest::newRow("element not an object") << QByteArray("[1]");
        // chopped(5) drops the last five bytes, which leaves the brackets unbalanced.
        QTest::newRow("truncated") << fixture("todos_microseconds.json").chopped(5);
        QByteArray badSecond = fixture("todos_microseconds.json");
        // The row is named for the second record, so the fixture must hold this exact text there.
        // replace changes every occurrence of it.
        badSecond.replace("\"repeatRule\":2", "\"repeatRule\":5");
        QTest::newRow("second element bad") << badSecond;
    }

    void oneBadElementFailsTheWholeFile()
    {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(FormatError, todo_files::decodeTodos(text));
    }

    // Decoding tags drops later duplicates and keeps the first positions. Encoding keeps the order
    // and any spaces inside a tag. A non-string element makes decoding throw.
    void tagFile()
    {
        QCOMPARE(todo_files::decodeTags(R"(["工作","a","工作"])"),
            (QStringList { QStringLiteral("工作"), QStringLiteral("a") }));
        QCOMPARE(todo_files::encodeTags({ QStringLiteral("工作"), QStringLiteral("a b") }),
            QByteArray(R"(["工作","a b"])"));
        QCOMPARE(todo_files::encodeTags({}), QByteArray("[]"));
        QVERIFY_THROWS_EXCEPTION(FormatError, todo_files::decodeTags(R"(["a",1])"));
    }

    void copyWithRules()
    {
        Todo todo = Todo::fromJson(minimalObject());
        todo.reminderTime = TimeOfDay { 8, 0 };
        todo.deadlineDate = LocalDateTime(2025, 4, 1);
        const LocalDateTime moment(2025, 3, 7, 10, 0);

        // clearCompletedAt wins over a completedAt passed in the same call.
        const Todo cleared = copyWith(todo, { .completedAt = moment, .clearCompletedAt = true });
        QVERIFY(!cleared.completedAt);

        // An explicit nullopt reminderTime counts as not given, so the 8:00 reminder stays. Fields
        // that are not named, such as id and createdAt, keep the source values.
        const Todo kept
            = copyWith(todo, { .title = QStringLiteral("新"), .reminderTime = std::nullopt });
        QCOMPARE(kept.reminderTime, (TimeOfDay { 8, 0 }));
        QCOMPARE(kept.deadlineDate, LocalDateTime(2025, 4, 1));
        QCOMPARE(kept.title, QStringLiteral("新"));
        QCOMPARE(kept.id, todo.id);
        QCOMPARE(kept.createdAt, todo.createdAt);
    }
};

QTEST_GUILESS_MAIN(TodoJsonTest)
#include "tst_todo_json.moc"
