#include "models/local_date_time.h"

#include <QTest>

class LocalDateTimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesAndWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("milliseconds") << "2025-03-07T14:03:22.518"
                                      << "2025-03-07T14:03:22.518";
        QTest::newRow("microseconds") << "2025-03-07T14:03:22.518734"
                                      << "2025-03-07T14:03:22.518734";
        QTest::newRow("one microsecond") << "2025-03-07T07:12:09.000001"
                                         << "2025-03-07T07:12:09.000001";
        QTest::newRow("date alone is midnight") << "2025-03-07"
                                                << "2025-03-07T00:00:00.000";
        QTest::newRow("no fraction") << "2025-03-07T08:05:09"
                                     << "2025-03-07T08:05:09.000";
        QTest::newRow("minutes only") << "2025-03-07T08:05"
                                      << "2025-03-07T08:05:00.000";
        QTest::newRow("space separator") << "2025-03-07 08:05:09"
                                         << "2025-03-07T08:05:09.000";
        QTest::newRow("nanoseconds dropped") << "2025-03-07T08:05:09.123456789"
                                             << "2025-03-07T08:05:09.123456";
        QTest::newRow("leap day") << "2024-02-29T23:59:59.999999"
                                  << "2024-02-29T23:59:59.999999";
        QTest::newRow("last writable moment") << "+999999-12-31T23:59:59.999999"
                                              << "+999999-12-31T23:59:59.999999";
        QTest::newRow("five-digit year gets a sign") << "10000-01-01"
                                                     << "+010000-01-01T00:00:00.000";
        QTest::newRow("year before 1") << "-000001-01-01"
                                       << "-000001-01-01T00:00:00.000";
    }

    // What the reader accepts, the writer writes so that it reads back as the same moment.
    void parsesAndWrites()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        const auto parsed = LocalDateTime::parseIso(text);
        QVERIFY(parsed);
        QCOMPARE(parsed->toIsoString(), written);
        QCOMPARE(LocalDateTime::parseIso(written), parsed);
    }

    void rejectsNonDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "7 March 2025";
        QTest::newRow("trailing junk") << "2025-03-07T08:00:00.000x";
        QTest::newRow("short year") << "25-03-07";
        QTest::newRow("empty fraction") << "2025-03-07T08:00:00.";
        QTest::newRow("non-ascii digit") << "２０２５-03-07";
        QTest::newRow("30 February") << "2025-02-30";
        QTest::newRow("29 February of a common year") << "2025-02-29T00:00:00.000";
        QTest::newRow("month 13") << "2025-13-01";
        QTest::newRow("month 0") << "2025-00-10";
        QTest::newRow("day 0") << "2025-03-00";
        QTest::newRow("day 32") << "2025-01-32";
        QTest::newRow("hour 24") << "2025-03-07T24:00:00.000";
        QTest::newRow("minute 60") << "2025-03-07T08:60:00.000";
        QTest::newRow("second 60") << "2025-03-07T08:00:60.000";
        QTest::newRow("every field beyond its range") << "+999999-99-99T99:99:99.999";
        QTest::newRow("year 0") << "0000-01-01";
        QTest::newRow("seven-digit year") << "+1000007-06-11T04:40:39.999";
        QTest::newRow("offset minute 60") << "2025-03-07T08:00:00+01:60";
        QTest::newRow("zone carries past the last year") << "+999999-12-31T23:59:59-23:59";
    }

    void rejectsNonDates()
    {
        QFETCH(QString, text);
        QVERIFY(!LocalDateTime::parseIso(text));
    }

    void zonedTextIsShownInLocalTime()
    {
        const auto parsed = LocalDateTime::parseIso(QStringLiteral("2025-03-07T12:00:00.000Z"));
        QVERIFY(parsed);
        const QDateTime utc(QDate(2025, 3, 7), QTime(12, 0), Qt::UTC);
        QCOMPARE(parsed->toQDateTime(), utc.toLocalTime());
    }

    void keysAndOrdering()
    {
        const LocalDateTime moment(2025, 3, 7, 23, 59, 59, 999, 999);
        QCOMPARE(moment.dateKey(), QStringLiteral("2025-03-07"));
        QCOMPARE(moment.day(), LocalDateTime(2025, 3, 7));
        QVERIFY(moment < LocalDateTime(2025, 3, 8));
        QVERIFY(moment.addMicros(1) == LocalDateTime(2025, 3, 8));
        QCOMPARE(LocalDateTime(2025, 3, 8).microsSince(moment), 1);
    }
};

QTEST_GUILESS_MAIN(LocalDateTimeTest)
#include "tst_local_date_time.moc"
