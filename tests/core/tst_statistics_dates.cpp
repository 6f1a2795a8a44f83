#include "models/statistics_dates.h"

#include <QTest>

// The statistics read stored texts through a quick path for the forms this program writes;
// it must agree with the general reader on every text, written by us or not.
class StatisticsDatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheGeneralReader_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text :
            { "2025-03-07", "2025-03-07T14:03:22.518", "2025-03-07T14:03:22.518734",
                "2024-02-29T23:59:59.999999", "0001-01-01T00:00:00.000", "0000-01-01",
                // Rolled over or rejected by the general reader, never by the quick path.
                "2025-02-29", "2025-02-30T10:00:00.000", "2025-13-01", "2025-00-10",
                "2025-03-07T24:00:00.000", "2025-03-07T23:60:00.000", "2025-03-07T23:59:60.000",
                // Other shapes.
                "2025-03-07T14:03:22.518Z", "2025-03-07T14:03:22.518+08:00", "2025-03-07 14:03",
                "2025-03-07T14:03:22.5187", "20250307", "2025-3-7", "+2025-03-07", "2025-03-0x",
                "2025-03-07T14:03:22,518", "２０２５-03-07", "", "garbage" })
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void agreesWithTheGeneralReader()
    {
        QFETCH(QString, text);
        const std::optional<LocalDateTime> expected = LocalDateTime::parseIso(QStringView(text));
        QCOMPARE(statistics::momentOfText(text), expected);
        QCOMPARE(statistics::dayOfText(text),
            expected ? std::optional<QDate>(expected->date()) : std::nullopt);
    }
};

QTEST_GUILESS_MAIN(StatisticsDatesTest)
#include "tst_statistics_dates.moc"
