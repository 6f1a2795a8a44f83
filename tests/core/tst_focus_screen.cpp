#include "test_store.h"

#include "models/focus_time_texts.h"
#include "screens/focus/rules/focus_screen.h"

#include <QTest>

namespace {

FocusSessionState prepared(int minutes)
{
    return { .focusingTodoId = QStringLiteral("f"),
        .totalSeconds = minutes * 60,
        .remainingSeconds = minutes * 60 };
}

FocusSessionState running(int totalSeconds, int remaining, int elapsed)
{
    return { .focusingTodoId = QStringLiteral("f"),
        .totalSeconds = totalSeconds,
        .remainingSeconds = remaining,
        .elapsedSeconds = elapsed,
        .isRunning = true,
        .isActive = true };
}

FocusSessionState paused(int totalSeconds, int remaining)
{
    FocusSessionState state = running(totalSeconds, remaining, 0);
    state.isRunning = false;
    return state;
}

} // namespace

class FocusScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00";
        QTest::newRow("59") << qint64(59) << "00:59";
        QTest::newRow("125") << qint64(125) << "02:05";
        QTest::newRow("25 minutes") << qint64(1500) << "25:00";
        QTest::newRow("6000 has no hour part") << qint64(6000) << "100:00";
        QTest::newRow("180 minutes") << qint64(10800) << "180:00";
        QTest::newRow("a negative length saved in the form") << qint64(-301) << "-05:01";
    }

    void formatTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(focus_time::formatTime(seconds), text);
    }

    void formatTotalTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0分钟";
        QTest::newRow("59 seconds are dropped") << qint64(59) << "0分钟";
        QTest::newRow("90") << qint64(90) << "1分钟";
        QTest::newRow("3599") << qint64(3599) << "59分钟";
        QTest::newRow("3600") << qint64(3600) << "1小时0分钟";
        QTest::newRow("7260") << qint64(7260) << "2小时1分钟";
        QTest::newRow("over a day") << qint64(90'000) << "25小时0分钟";
    }

    void formatTotalTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(focus_time::formatTotalTime(seconds), text);
    }

    void earlyEnd_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("elapsed");
        QTest::newRow("0") << 0 << "0 秒";
        QTest::newRow("59") << 59 << "59 秒";
        QTest::newRow("60") << 60 << "1 分 0 秒";
        QTest::newRow("61") << 61 << "1 分 1 秒";
        QTest::newRow("minutes are not wrapped into hours") << 3725 << "62 分 5 秒";
    }

    void earlyEnd()
    {
        QFETCH(int, seconds);
        QFETCH(QString, elapsed);
        QCOMPARE(focus_screen::earlyEndElapsedLine(seconds),
            QStringLiteral("本次已专注时间: ") + elapsed);
        QCOMPARE(focus_screen::earlyEndSavedMessage(seconds),
            QStringLiteral("已保存专注时间: ") + elapsed);
    }

    void minuteSteps_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("clamped");
        QTest::newRow("3 − 5") << 3 - 5 << 1;
        QTest::newRow("1 − 1") << 0 << 1;
        QTest::newRow("178 + 5") << 178 + 5 << 180;
        QTest::newRow("180 + 1") << 181 << 180;
        QTest::newRow("inside") << 26 << 26;
    }

    void minuteSteps()
    {
        QFETCH(int, minutes);
        QFETCH(int, clamped);
        QCOMPARE(focus_screen::clampFocusMinutes(minutes), clamped);
    }

    void customMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes"); // 0: the entry is ignored
        QTest::newRow("500 is capped") << "500" << 180;
        QTest::newRow("40") << " 40 " << 40;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void customMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(focus_screen::customMinutesEntry(text).value_or(0), minutes);
    }

    void shownMinutes()
    {
        QCOMPARE(focus_screen::shownMinutes(FocusSessionState {}, 25), 25);
        QCOMPARE(focus_screen::shownMinutes(prepared(45), 25), 45);
        QCOMPARE(focus_screen::shownMinutes(running(90, 90, 0), 25), 1);
        QCOMPARE(focus_screen::customMinutesText(prepared(45)), QStringLiteral("45"));
        QCOMPARE(focus_screen::minutesFrameText(25), QStringLiteral("25 分钟"));
        QCOMPARE(focus_screen::presetChipText(25), QStringLiteral("25分钟"));
        QCOMPARE(focus_screen::durationPresets(), (QList<int> { 15, 25, 45, 60, 90 }));
    }

    void startOfASession()
    {
        const auto session = prepared(180);
        QCOMPARE(focus_screen::remainingText(session), QStringLiteral("180:00"));
        QCOMPARE(focus_screen::ringProgress(session), 1.0);
        QCOMPARE(focus_screen::ringProgress(running(1500, 375, 1125)), 0.25);
        QCOMPARE(focus_screen::ringProgress(FocusSessionState {}), 1.0);
    }

    void accumulatedTimeAddsTheUnsavedSeconds()
    {
        Todo page = makeTodo(QStringLiteral("f"));
        page.totalFocusedSeconds = 60;
        Todo stored = page;
        stored.totalFocusedSeconds = 7200;
        const auto session = running(1500, 1440, 60);
        QCOMPARE(focus_screen::accumulatedText(page, &stored, session),
            QStringLiteral("累计专注: 2小时1分钟"));
        QCOMPARE(focus_screen::accumulatedText(page, nullptr, session),
            QStringLiteral("累计专注: 2分钟"));
        QCOMPARE(focus_screen::elapsedText(session), QStringLiteral("已专注: 01:00"));
        QCOMPARE(focus_screen::elapsedText(paused(1500, 1410)), QStringLiteral("已专注: 00:00"));
    }

    void finishedText()
    {
        QCOMPARE(focus_screen::finishedText(QStringLiteral("读书 %1")),
            QStringLiteral("你已经完成了对 \"读书 %1\" 的一次专注。"));
    }
};

QTEST_GUILESS_MAIN(FocusScreenTest)
#include "tst_focus_screen.moc"
