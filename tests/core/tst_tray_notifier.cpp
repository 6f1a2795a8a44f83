/*
 * Tests that TrayNotifier passes the title and body to the tray unchanged, markup and line breaks
 * included. Without a tray icon it must only log a warning that names the title. FakeTray stands
 * in for the tray, recording each message and reporting presence from a flag.
 */
#include "platform/tray_notifier.h"

#include <QList>
#include <QPair>
#include <QTest>

namespace {

class FakeTray final : public TrayMessages
{
public:
    bool canShowMessages() const override { return present; }
    void showMessage(const QString &title, const QString &body) override
    {
        shown.append({ title, body });
    }

    // Tests clear this to act as if no tray icon exists.
    bool present = true;
    QList<QPair<QString, QString>> shown;
};

} // namespace

// Notifications on Windows are the tray icon's messages, which show plain text.
class TrayNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handsTitleAndBodyOverAsTheyAre_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("reminder") << QStringLiteral("待办提醒: 买菜")
                                  << QStringLiteral("该任务到了设定的时间了！");
        QTest::newRow("markup stays text")
            << QStringLiteral("待办提醒: <b>A</b> & B") << QStringLiteral("x < y && <i>z</i>");
        QTest::newRow("notes with line breaks")
            << QStringLiteral("待办提醒: 周报") << QStringLiteral("第一行\n第二行\n");
    }

    void handsTitleAndBodyOverAsTheyAre()
    {
        QFETCH(QString, title);
        QFETCH(QString, body);
        FakeTray tray;
        TrayNotifier notifier(tray);
        notifier.show(title, body);
        QCOMPARE(tray.shown, (QList<QPair<QString, QString>> { { title, body } }));
    }

    void withoutATrayIconOnlyLogs()
    {
        FakeTray tray;
        tray.present = false;
        TrayNotifier notifier(tray);
        // The warning carries the title only, not the body.
        QTest::ignoreMessage(QtWarningMsg, "Desktop notification failed: no tray icon: 专注完成！");
        notifier.show(QStringLiteral("专注完成！"), QStringLiteral("写周报"));
        QVERIFY(tray.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TrayNotifierTest)
#include "tst_tray_notifier.moc"
