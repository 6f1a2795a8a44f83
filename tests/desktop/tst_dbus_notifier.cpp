#include "fake_clock.h"
#include "test_store.h"

#include "platform/desktop/dbus_notifier.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>

namespace {

// Stands in for a desktop's notification server on a private bus.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList capabilities;
    QList<QStringList> received; // app name, summary, body

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &appName, uint, const QString &, const QString &summary,
        const QString &body, const QStringList &, const QVariantMap &, int)
    {
        received.append({ appName, summary, body });
        return uint(received.size());
    }
};

QStringList g_warnings;

void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

} // namespace

class DBusNotifierTest : public QObject
{
    Q_OBJECT

private:
    QProcess m_bus;
    QString m_address;

private Q_SLOTS:
    void initTestCase()
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon (package dbus) is needed");
        QVERIFY(m_bus.waitForReadyRead(10'000));
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }

    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void reminderArrivesEscapedOnlyForMarkupServers_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("expectedBody");
        QTest::newRow("markup") << QStringList { QStringLiteral("body"),
            QStringLiteral("body-markup") }
                                << QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; 笔记");
        QTest::newRow("plain") << QStringList { QStringLiteral("body") }
                               << QStringLiteral("<b>x</b> & 笔记");
    }

    void reminderArrivesEscapedOnlyForMarkupServers()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, expectedBody);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QDBusConnection serverBus
            = QDBusConnection::connectToBus(m_address, QStringLiteral("server-") + tag);
        FakeNotificationServer server;
        server.capabilities = capabilities;
        QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
            QDBusConnection::ExportAllSlots));

        DBusNotifier notifier(QStringLiteral("Orvella"), [this, tag] {
            return QDBusConnection::connectToBus(m_address, QStringLiteral("client-") + tag);
        });
        TempDocuments documents;
        FakeClock clock(LocalDateTime(2025, 3, 7, 9, 30, 20));
        TodoProvider store(clock, documents.folder());
        store.setNotifier(&notifier);
        Todo todo = makeTodo(QStringLiteral("a"), QStringLiteral("<i>周报</i>"));
        todo.reminderTime = TimeOfDay { 9, 30 };
        todo.notes = QStringLiteral("<b>x</b> & 笔记");
        store.addTodo(todo);
        store.checkReminders();

        QTRY_COMPARE(server.received.size(), 1);
        QCOMPARE(server.received.first(),
            (QStringList { QStringLiteral("Orvella"), QStringLiteral("待办提醒: <i>周报</i>"),
                expectedBody }));
        serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    void missingServiceIsOneLogLine()
    {
        DBusNotifier notifier(QStringLiteral("Orvella"),
            [this] { return QDBusConnection::connectToBus(m_address, QStringLiteral("lonely")); });
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
        notifier.show(QStringLiteral("t"), QStringLiteral("b"));
        QTRY_COMPARE(g_warnings.size(), 1);
        qInstallMessageHandler(previous);
        QVERIFY(g_warnings.first().startsWith(QStringLiteral("Desktop notification failed: ")));
    }
};

QTEST_GUILESS_MAIN(DBusNotifierTest)
#include "tst_dbus_notifier.moc"
