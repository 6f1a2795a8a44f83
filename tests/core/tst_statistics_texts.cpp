#include "test_store.h"

#include "screens/statistics/rules/statistics_texts.h"

#include <QTest>

namespace {

// `ticks`: each completed day's key and the moment it was ticked; an empty moment records
// the day without a timestamp.
Todo repeatingTicked(const QList<std::pair<QString, QString>> &ticks)
{
    Todo todo
        = makeTodo(QStringLiteral("r"), QStringLiteral("t"), QDate(2025, 3, 1), RepeatRule::weekly);
    for (const auto &[key, moment] : ticks) {
        todo.completedDates.append(key);
        if (!moment.isEmpty())
            todo.completedTimestamps.insert(key, moment);
    }
    return todo;
}

} // namespace

class StatisticsTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void duration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0秒";
        QTest::newRow("59") << qint64(59) << "59秒";
        QTest::newRow("60") << qint64(60) << "1分钟0秒";
        QTest::newRow("3599") << qint64(3599) << "59分钟59秒";
        QTest::newRow("3600") << qint64(3600) << "1小时0分钟";
        QTest::newRow("5430") << qint64(5430) << "1小时30分钟";
        QTest::newRow("7260") << qint64(7260) << "2小时1分钟";
        QTest::newRow("100 hours") << qint64(360'059) << "100小时0分钟";
        QTest::newRow("negative, from a hand-edited file") << qint64(-3700) << "-1小时1分钟";
    }

    void duration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(statistics::formatDuration(seconds), text);
    }

    void customRangeTexts_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chip");
        QTest::newRow("within a year")
            << QDate(2025, 3, 1) << QDate(2025, 3, 15) << "2025年3月1日 - 3月15日"
            << "3/1 - 3/15";
        QTest::newRow("across years")
            << QDate(2024, 12, 20) << QDate(2025, 1, 5) << "2024年12月20日 - 1月5日"
            << "12/20 - 1/5";
        QTest::newRow("one day") << QDate(2020, 1, 1) << QDate(2020, 1, 1)
                                 << "2020年1月1日 - 1月1日"
                                 << "1/1 - 1/1";
    }

    void customRangeTexts()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, title);
        QFETCH(QString, chip);
        const RangeState range { TimeRange::custom, start, end };
        QCOMPARE(statistics::customRangeTitle(range), title);
        QCOMPARE(statistics::customChipSpan(range), chip);
    }

    void completionTexts_data()
    {
        QTest::addColumn<Todo>("todo");
        QTest::addColumn<QString>("listText"); // null: no completion text
        QTest::addColumn<QString>("tagCardText");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("repeatBadge");

        Todo open = makeTodo(QStringLiteral("o"));
        QTest::newRow("open one-off") << open << QString() << QString() << false << "0次";
        Todo completed = open;
        completed.isCompleted = true;
        completed.completedAt = LocalDateTime(2025, 3, 5, 9, 7, 59, 999);
        QTest::newRow("completed one-off") << completed << "2025-03-05 09:07"
                                           << "03-05 09:07" << true << "0次";
        Todo flagOnly = open;
        flagOnly.isCompleted = true;
        QTest::newRow("one-off flagged without a moment")
            << flagOnly << QString() << QString() << true << "0次";

        QTest::newRow("repeating, the second tick entered last")
            << repeatingTicked({ { "2025-03-01", "2025-03-01T20:00:00.000" },
                   { "2025-03-05", "2025-03-05T21:30:12.250" } })
            << "2025-03-05 21:30"
            << "03-05 21:30" << true << "2次";
        QTest::newRow("repeating, last day without a timestamp") << repeatingTicked(
            { { "2025-03-01", "2025-03-01T20:00:00.000" }, { "2025-03-05", "" } })
                                                                 << "2025-03-01 20:00"
                                                                 << "2025-03-05" << true << "2次";
        QTest::newRow("repeating, days without any timestamp")
            << repeatingTicked({ { "2025-03-01", "" }, { "2025-03-05", "" } }) << "2025-03-05"
            << "2025-03-05" << true << "2次";
        QTest::newRow("repeating, unreadable timestamp")
            << repeatingTicked({ { "2025-03-05", "soon" } }) << QString() << QString() << true
            << "1次";
        QTest::newRow("repeating, never ticked")
            << repeatingTicked({}) << QString() << QString() << false << "0次";
    }

    void completionTexts()
    {
        QFETCH(Todo, todo);
        QFETCH(QString, listText);
        QFETCH(QString, tagCardText);
        QFETCH(bool, done);
        QFETCH(QString, repeatBadge);
        QCOMPARE(statistics::completedListCompletionText(todo).value_or(QString()), listText);
        QCOMPARE(statistics::completedListCompletionText(todo).has_value(), !listText.isNull());
        QCOMPARE(statistics::tagCardCompletionText(todo).value_or(QString()), tagCardText);
        QCOMPARE(statistics::tagCardCompletionText(todo).has_value(), !tagCardText.isNull());
        QCOMPARE(statistics::isTagCardEntryDone(todo), done);
        QCOMPARE(statistics::repeatCountText(todo), repeatBadge);
    }

    void tagCardTexts()
    {
        const TagStatistics third { QStringLiteral("工作"), 3, 1, 5430 };
        QCOMPARE(statistics::tagSummaryText(third.totalTasks, third.totalFocusedSeconds),
            QStringLiteral("3 个任务 · 1小时30分钟"));
        QCOMPARE(statistics::tagProgressText(third), QStringLiteral("1/3"));
        QCOMPARE(statistics::tagCompletionFraction(third), 1.0 / 3);
        QCOMPARE(statistics::tagCompletionFraction(TagStatistics { QStringLiteral("空") }), 0.0);
        QCOMPARE(statistics::completedCountText(0), QStringLiteral("0 个"));
    }
};

QTEST_GUILESS_MAIN(StatisticsTextsTest)
#include "tst_statistics_texts.moc"
