#include "models/focus_banner.h"

#include <QTest>

class FocusBannerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownOnlyForTheActiveFocusingTodo_data()
    {
        QTest::addColumn<QString>("focusingId");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("shown");
        QTest::newRow("running or paused") << "a" << true << true;
        QTest::newRow("only prepared") << "a" << false << false;
        QTest::newRow("another to-do's session") << "b" << true << false;
        QTest::newRow("no session") << "" << false << false;
    }

    void shownOnlyForTheActiveFocusingTodo()
    {
        QFETCH(QString, focusingId);
        QFETCH(bool, active);
        QFETCH(bool, shown);
        const FocusSessionState session { .focusingTodoId = focusingId, .isActive = active };
        QCOMPARE(focus_banner::showsFocusBanner(QStringLiteral("a"), session), shown);
    }

    void texts_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("remainingText");
        QTest::addColumn<QString>("elapsedText");
        QTest::newRow("running") << true << 1435 << 65 << "23:55"
                                 << "已专注 01:05";
        QTest::newRow("paused, its seconds already saved") << false << 1435 << 0 << "23:55"
                                                           << "已专注 00:00";
        QTest::newRow("a long session") << true << 6000 << 0 << "100:00"
                                        << "已专注 00:00";
    }

    void texts()
    {
        QFETCH(bool, running);
        QFETCH(int, remaining);
        QFETCH(int, elapsed);
        QFETCH(QString, remainingText);
        QFETCH(QString, elapsedText);
        const FocusSessionState session { .focusingTodoId = QStringLiteral("a"),
            .totalSeconds = 7200,
            .remainingSeconds = remaining,
            .elapsedSeconds = elapsed,
            .isRunning = running,
            .isActive = true };
        const auto banner = focus_banner::buildFocusBanner(session);
        QCOMPARE(banner.running, running);
        QCOMPARE(banner.remainingText, remainingText);
        QCOMPARE(banner.elapsedText, elapsedText);
    }
};

QTEST_GUILESS_MAIN(FocusBannerTest)
#include "tst_focus_banner.moc"
