/*
 * Checks the one-line sync status that statusLine builds from the activity, the problem, whether a
 * list is chosen, the last sync time, the current time and a count of left-out to-dos. The rows
 * fix a priority: an activity under way hides a problem, and a problem hides the last sync time.
 */
#include "screens/settings/rules/sync_status_text.h"

#include <QTest>

using sync_status::Activity;
using sync_status::Problem;

// Lets the two enums serve as data-table columns.
Q_DECLARE_METATYPE(Activity)
Q_DECLARE_METATYPE(Problem)

class TestSyncStatusText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysWhatIsGoingOn_data()
    {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<bool>("listChosen");
        QTest::addColumn<QString>("lastSynced");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("leftOut");
        // The current time is fixed at 12:00 on 2025-03-07, so the rows cover the same day, the
        // day before, earlier this year and an earlier year.
        const QString today = QStringLiteral("2025-03-07T10:32:59");
        // 10:32:59 shows as 10:32, because seconds are dropped, not rounded.
        QTest::newRow("synced today")
            << Activity::idle << Problem::none << true << today << "上次同步：今天 10:32" << 0;
        QTest::newRow("synced yesterday just before midnight")
            << Activity::idle << Problem::none << true << "2025-03-06T23:59:00"
            << "上次同步：昨天 23:59" << 0;
        QTest::newRow("synced earlier this year")
            << Activity::idle << Problem::none << true << "2025-01-05T08:05:00"
            << "上次同步：1月5日 08:05" << 0;
        QTest::newRow("synced last year")
            << Activity::idle << Problem::none << true << "2024-12-31T08:05:00"
            << "上次同步：2024年12月31日 08:05" << 0;
        // Syncing wins even over a problem.
        QTest::newRow("a sync under way hides the last one")
            << Activity::syncing << Problem::unreachable << true << today << "正在同步…" << 0;
        QTest::newRow("signing in") << Activity::signingIn << Problem::none << false << ""
                                    << "正在登录…" << 0;
        QTest::newRow("a problem hides the last sync")
            << Activity::idle << Problem::credentialsRejected << true << today << "用户名或密码错误"
            << 0;
        QTest::newRow("no list yet") << Activity::idle << Problem::none << false << ""
                                     << "登录后选择一个列表，或新建列表" << 0;
        QTest::newRow("a list, never synced") << Activity::idle << Problem::none << true << ""
                                              << "尚未同步" << 0;
        // The count is appended in parentheses after the last-sync text.
        QTest::newRow("to-dos that cannot be shown are counted")
            << Activity::idle << Problem::none << true << today
            << "上次同步：今天 10:32（3 个待办无法在此显示，仍保留在服务器上）" << 3;
    }

    void saysWhatIsGoingOn()
    {
        QFETCH(Activity, activity);
        QFETCH(Problem, problem);
        QFETCH(bool, listChosen);
        QFETCH(QString, lastSynced);
        QFETCH(QString, expected);
        QFETCH(int, leftOut);
        // An empty string stands for never synced.
        const sync_status_text::Facts facts { activity, problem, listChosen,
            lastSynced.isEmpty() ? std::nullopt : LocalDateTime::parseIso(lastSynced),
            LocalDateTime(2025, 3, 7, 12, 0), leftOut };
        QCOMPARE(sync_status_text::statusLine(facts), expected);
    }

    void everyProblemHasItsOwnPlainWords()
    {
        QSet<QString> texts;
        // Walks the Problem values from unreachable to refused, with nothing else set, so each
        // text depends on the problem alone.
        for (int problem = int(Problem::unreachable); problem <= int(Problem::refused); ++problem) {
            const QString text = sync_status_text::statusLine({ Activity::idle, Problem(problem),
                true, std::nullopt, LocalDateTime(2025, 3, 7) });
            QVERIFY(!text.isEmpty());
            texts.insert(text);
        }
        // Two problems sharing a text would shrink the set below int(Problem::refused), which is
        // the number of loop values when unreachable is 1.
        QCOMPARE(texts.size(), int(Problem::refused));
    }
};

QTEST_GUILESS_MAIN(TestSyncStatusText)
#include "tst_sync_status_text.moc"
