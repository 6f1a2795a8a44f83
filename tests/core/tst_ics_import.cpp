#include "sync/ics_file.h"
#include "test_store.h"

#include <QTest>

#include <functional>

namespace {

using todo_vtodo::SkipReason;

// Chinese users' zone, which has no daylight saving: the moments below are plain +8 hours.
const todo_vtodo::ReadContext kRead { LocalDateTime(2025, 3, 8, 10, 0),
    QTimeZone("Asia/Shanghai") };

ics_file::Decoded decodedFixture(const QString &name, const QSet<QString> &present = {})
{
    const auto decoded = ics_file::decode(testData(QStringLiteral("ics/") + name), kRead, present);
    if (!std::holds_alternative<ics_file::Decoded>(decoded))
        qFatal("%s does not decode", qPrintable(name));
    return std::get<ics_file::Decoded>(decoded);
}

QStringList skippedAs(const ics_file::Decoded &decoded)
{
    QStringList reasons;
    for (const todo_vtodo::Skipped &skipped : decoded.skipped)
        reasons.append(QStringLiteral("%1 %2 %3")
                           .arg(skipped.uid)
                           .arg(int(skipped.reason))
                           .arg(skipped.detail));
    return reasons;
}

using Check = std::function<void(const QList<Todo> &)>;

} // namespace

Q_DECLARE_METATYPE(Check)

class IcsImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void otherProgramsToDos_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<Check>("check");

        QTest::newRow("a completed one-off with PERCENT-COMPLETE and a DUE but no DTSTART")
            << QStringLiteral("completed_with_percent.ics") << QStringList()
            << Check([](const QList<Todo> &todos) {
                   QCOMPARE(todos.size(), 1);
                   const Todo &todo = todos.first();
                   QCOMPARE(todo.id, QStringLiteral("20070313T123432Z-456553@example.com"));
                   QCOMPARE(todo.title, QStringLiteral("Submit Quebec Income Tax Return for 2006"));
                   QCOMPARE(todo.taskDate, LocalDateTime(2007, 5, 1));
                   QCOMPARE(todo.deadlineType, DeadlineType::specificDate);
                   QCOMPARE(todo.deadlineDate, LocalDateTime(2007, 5, 1));
                   QVERIFY(todo.isCompleted);
                   QCOMPARE(todo.completedAt, LocalDateTime(2007, 4, 30, 18, 15));
                   QCOMPARE(todo.tags,
                       (QStringList { QStringLiteral("FAMILY"), QStringLiteral("FINANCE") }));
                   QCOMPARE(todo.repeatRule, RepeatRule::none);
                   QCOMPARE(todo.colorValue, qint64(0xFF2196F3));
                   // No CREATED: its DTSTAMP, 12:34:32 UTC.
                   QCOMPARE(todo.createdAt, LocalDateTime(2007, 3, 13, 20, 34, 32));
               });
        QTest::newRow("a weekly task with BYDAY, a zoned start, an alarm and a completed day")
            << QStringLiteral("weekly_byday.ics") << QStringList()
            << Check([](const QList<Todo> &todos) {
                   QCOMPARE(todos.size(), 1);
                   const Todo &todo = todos.first();
                   QCOMPARE(todo.title, QStringLiteral("每周复盘"));
                   QCOMPARE(todo.notes, QStringLiteral("看看这周做了什么, 下周做什么"));
                   QCOMPARE(todo.repeatRule, RepeatRule::weekly);
                   QCOMPARE(todo.repeatWeekdays, (QList<int> { 1, 3, 5 }));
                   QCOMPARE(todo.taskDate, LocalDateTime(2025, 3, 3));
                   QCOMPARE(todo.reminderTime, (TimeOfDay { 8, 45 }));
                   QCOMPARE(todo.completedDates.toStringList(),
                       QStringList { QStringLiteral("2025-03-05") });
                   QCOMPARE(todo.completedTimestamps.value(QStringLiteral("2025-03-05")),
                       QStringLiteral("2025-03-05T17:30:00.000"));
                   QVERIFY(!todo.isCompleted);
                   QCOMPARE(todo.createdAt, LocalDateTime(2025, 3, 1, 10, 0));
                   QCOMPARE(todo.deadlineType, DeadlineType::permanent);
               });
        QTest::newRow("rules Orvella cannot express are skipped by name")
            << QStringLiteral("unsupported_rules.ics")
            << QStringList { QStringLiteral("every-other-tuesday@example.com 2 INTERVAL=2"),
                   QStringLiteral("five-times@example.com 2 COUNT"),
                   QStringLiteral("first-monday@example.com 2 BYDAY=1MO") }
            << Check([](const QList<Todo> &todos) {
                   QCOMPARE(todos.size(), 1);
                   QCOMPARE(todos.first().title, QStringLiteral("Water the plants"));
                   QCOMPARE(todos.first().repeatRule, RepeatRule::weekly);
                   QVERIFY(todos.first().repeatWeekdays.isEmpty());
               });
        QTest::newRow("events and journal entries are passed over, a to-do without a title skipped")
            << QStringLiteral("mixed_components.ics")
            << QStringList { QStringLiteral("no-summary@example.com 1 ") }
            << Check([](const QList<Todo> &todos) {
                   QCOMPARE(todos.size(), 1);
                   const Todo &todo = todos.first();
                   QCOMPARE(todo.title, QStringLiteral("Submit Revised Internet-Draft"));
                   // COMPLETED says it is done, whatever STATUS says.
                   QVERIFY(todo.isCompleted);
                   QCOMPARE(todo.completedAt, LocalDateTime(2007, 7, 7, 18, 0));
                   QCOMPARE(todo.taskDate, LocalDateTime(2007, 5, 14));
                   QCOMPARE(todo.deadlineDate, LocalDateTime(2007, 7, 9));
               });
    }

    void otherProgramsToDos()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, skipped);
        QFETCH(Check, check);
        const ics_file::Decoded decoded = decodedFixture(file);
        QCOMPARE(skippedAs(decoded), skipped);
        check(decoded.todos);
    }

    void toDosAlreadyPresentAreLeftAsTheyAre()
    {
        const ics_file::Decoded decoded = decodedFixture(QStringLiteral("unsupported_rules.ics"),
            { QStringLiteral("every-monday@example.com") });
        QVERIFY(decoded.todos.isEmpty());
        QCOMPARE(skippedAs(decoded).last(), QStringLiteral("every-monday@example.com 0 "));
    }

    void filesWithoutToDos_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("failure");
        QTest::newRow("cut short")
            << testData(QStringLiteral("ics/broken.ics")) << int(ics_file::Failure::notICalendar);
        QTest::newRow("empty") << QByteArray() << int(ics_file::Failure::empty);
        QTest::newRow("blank") << QByteArray("\xEF\xBB\xBF  \r\n") << int(ics_file::Failure::empty);
        QTest::newRow("JSON") << QByteArray("[{\"id\":\"a\"}]")
                              << int(ics_file::Failure::notICalendar);
        QTest::newRow("a lone VTODO")
            << QByteArray("BEGIN:VTODO\r\nUID:a\r\nSUMMARY:x\r\nEND:VTODO\r\n")
            << int(ics_file::Failure::notICalendar);
    }

    void filesWithoutToDos()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, failure);
        const auto decoded = ics_file::decode(text, kRead);
        QVERIFY(std::holds_alternative<ics_file::Failure>(decoded));
        QCOMPARE(int(std::get<ics_file::Failure>(decoded)), failure);
    }
};

QTEST_GUILESS_MAIN(IcsImportTest)

#include "tst_ics_import.moc"
