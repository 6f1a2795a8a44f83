#include "platform/desktop/quick_window_controller.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

// The settings may load while the window is still being built: the on-top state they ask
// for must reach the window once it exists.
class QuickWindowControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onTopAskedBeforeTheWindowIsApplied_data()
    {
        QTest::addColumn<bool>("onTop");
        QTest::newRow("on top") << true;
        QTest::newRow("not on top") << false;
    }

    void onTopAskedBeforeTheWindowIsApplied()
    {
        QFETCH(bool, onTop);
        QuickWindowController controller;
        controller.setAlwaysOnTop(onTop);
        QWindow window;
        controller.setWindow(&window);
        QCOMPARE(window.flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        controller.setAlwaysOnTop(!onTop);
        QCOMPARE(window.flags().testFlag(Qt::WindowStaysOnTopHint), !onTop);
    }

    void showingWithoutTheWindowFails()
    {
        QuickWindowController controller;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, controller.show());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, controller.focus());
    }
};

QTEST_MAIN(QuickWindowControllerTest)
#include "tst_quick_window_controller.moc"
