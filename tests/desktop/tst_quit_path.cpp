#include "models/window_state.h"
#include "platform/desktop/my_app_state.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/window_state_manager.h"
#include "platform/preferences.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <csignal>

// Every way out of the program takes the tray's "退出" path, which finishes the pending
// writes (the stores', and a window state still waiting to settle) before the program ends.
class QuitPathTest : public QObject
{
    Q_OBJECT

private:
    struct Shell
    {
        QWindow window;
        int exits = 0;
        std::function<void()> finishWrites;
        std::unique_ptr<MyAppState> appState;

        Shell()
        {
            // The offscreen platform has no tray.
            QTest::ignoreMessage(QtWarningMsg, "初始化系统托盘失败: no system tray is available");
            appState = std::make_unique<MyAppState>(window, QString(), [this] {
                ++exits;
                if (finishWrites)
                    finishWrites();
            });
        }
    };

private Q_SLOTS:
    void quitShortcutOnTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("exits");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 1;
        QTest::newRow("Q alone is typing") << int(Qt::Key_Q) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0;
    }

    void quitShortcutOnTheWindow()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, exits);
        Shell shell;
        QTest::keyClick(&shell.window, Qt::Key(key), modifiers);
        QCOMPARE(shell.exits, exits);
        // The way out is taken once, however often it is asked for.
        QTest::keyClick(&shell.window, Qt::Key(key), modifiers);
        QCOMPARE(shell.exits, exits);
    }

    void quitAskedOfTheApplicationTakesTheSameWay()
    {
        // The session manager's end of the session arrives as a quit of the application.
        Shell shell;
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QCOMPARE(shell.exits, 1);
    }

    void closeOnlyHidesUntilTheWayOut()
    {
        Shell shell;
        shell.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell.window));
        QVERIFY(!shell.window.close());
        QCOMPARE(shell.exits, 0);
        shell.appState->exitApp();
        QVERIFY(shell.window.close());
    }

    void quitSignals_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, a logout or kill") << SIGTERM;
        QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
        QTest::newRow("SIGHUP, a closed terminal") << SIGHUP;
    }

    void quitSignals()
    {
        QFETCH(int, signal);
        QuitSignals signals;
        QSignalSpy received(&signals, &QuitSignals::received);
        std::raise(signal);
        QTRY_COMPARE(received.count(), 1);
    }

    void moveJustBeforeQuittingIsSaved()
    {
        QTemporaryDir dir;
        Preferences preferences(std::make_unique<QSettings>(
            dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat));
        Shell shell;
        shell.window.resize(420, 640);
        shell.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell.window));
        WindowStateManager manager(shell.window, preferences);
        shell.finishWrites = [&] { manager.saveIfPending(); };
        shell.window.setPosition(130, 90);
        // The platform reports the move through the event loop.
        QCoreApplication::processEvents();
        // The move has not settled yet, so nothing is saved so far.
        QVERIFY(!preferences.textValue(window_state::kPreferenceKey));
        shell.appState->exitApp();
        QCOMPARE(preferences.textValue(window_state::kPreferenceKey),
            window_state::encode(QRectF(130, 90, 420, 640), false));
    }
};

QTEST_MAIN(QuitPathTest)
#include "tst_quit_path.moc"
