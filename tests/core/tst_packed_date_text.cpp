#include "models/local_date_time.h"
#include "models/packed_date_text.h"

#include <QTest>

// Packed date keys must read back as the very texts this program writes for the same days.
class PackedDateTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDayReadsBack_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("first years") << QDate(1, 1, 1) << QDate(12, 12, 31);
        QTest::newRow("calendar reform") << QDate(1582, 1, 1) << QDate(1583, 12, 31);
        QTest::newRow("century not leap") << QDate(1899, 12, 1) << QDate(1900, 3, 31);
        QTest::newRow("century leap") << QDate(1999, 12, 1) << QDate(2000, 3, 31);
        QTest::newRow("our years") << QDate(2020, 1, 1) << QDate(2030, 12, 31);
        QTest::newRow("last years") << QDate(9990, 1, 1) << QDate(9999, 12, 31);
    }

    void everyDayReadsBack()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            const QString key = dateKeyOf(day);
            const std::optional<quint32> packed = packed_date_text::packDateKey(key);
            QVERIFY2(packed, qPrintable(key));
            QCOMPARE(packed, packed_date_text::packDay(day));
            QCOMPARE(packed_date_text::dayOf(*packed), day);
            QCOMPARE(packed_date_text::dateKeyText(*packed), key);
        }
    }

    void momentsReadBack_data()
    {
        QTest::addColumn<LocalDateTime>("moment");
        QTest::newRow("midnight") << LocalDateTime(2025, 3, 7);
        QTest::newRow("milliseconds") << LocalDateTime(2025, 3, 7, 14, 3, 22, 518);
        QTest::newRow("microseconds") << LocalDateTime(2025, 3, 7, 14, 3, 22, 518, 734);
        QTest::newRow("last microsecond") << LocalDateTime(9999, 12, 31, 23, 59, 59, 999, 999);
        QTest::newRow("first year") << LocalDateTime(1, 1, 1, 0, 0, 0, 0, 1);
    }

    void momentsReadBack()
    {
        QFETCH(LocalDateTime, moment);
        const QString text = moment.toIsoString();
        const std::optional<quint64> packed = packed_date_text::packMoment(text);
        QVERIFY(packed);
        QCOMPARE(packed_date_text::momentText(*packed), text);
    }

    // These have no packed form; their owners keep them as texts.
    void othersStayTexts_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : { "2025-02-29", "2024-02-30", "2025-13-01", "2025-00-10",
                 "2025-01-00", "0000-01-01", "2025-3-07", "2025/03/07", " 2025-03-07", "" })
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void othersStayTexts()
    {
        QFETCH(QString, text);
        QVERIFY(!packed_date_text::packDateKey(text));
        QVERIFY(!packed_date_text::packMoment(text + QStringLiteral("T00:00:00.000")));
    }
};

QTEST_GUILESS_MAIN(PackedDateTextTest)
#include "tst_packed_date_text.moc"
