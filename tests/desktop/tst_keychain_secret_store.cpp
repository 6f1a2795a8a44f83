/*
 * Runs the desktop secret store against a private D-Bus session bus that has no secret service,
 * inside a temporary home directory. A write and a read must both fail, and the secret must appear
 * in no file under that home. The await helper turns the store's callback interface into a
 * blocking call by running an event loop.
 */
#include "platform/desktop/keychain_secret_store.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Blocks until the callback answers or 30 seconds pass. If no answer arrives, qFatal aborts the
// whole test run instead of returning an empty result.
SecretStore::Result await(const std::function<void(SecretStore::Done)> &call)
{
    std::optional<SecretStore::Result> result;
    QEventLoop loop;
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    call([&](const SecretStore::Result &answer) {
        result = answer;
        loop.quit();
    });
    // The loop is entered only when the answer did not arrive synchronously. A quit() issued
    // before exec() has no effect, so exec() would otherwise wait out the full timeout.
    if (!result)
        loop.exec();
    if (!result)
        qFatal("the secret store did not answer");
    return *result;
}

} // namespace

// The real secret store on a session without any secret service: it must say that it cannot
// keep the password, and keep it nowhere else.
class KeychainSecretStoreTest : public QObject
{
    Q_OBJECT

private:
    QProcess m_bus;
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // --print-address=1 makes the daemon write its bus address to standard output, which is
        // read a few lines below.
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon (package dbus) is needed");
        QVERIFY(m_bus.waitForReadyRead(10'000));
        const QByteArray address = m_bus.readLine().trimmed();
        // Set before the first job, which connects to the session bus named here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // HOME and the XDG directories point into the temporary directory, so any file the store
        // writes lands where the test later scans.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    void cleanupTestCase()
    {
        // The daemon runs with --nofork, so killing this process ends the bus.
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void withoutASecretServiceNothingIsKept()
    {
        const QString secret = QStringLiteral("never-on-disk-7f3a");
        KeychainSecretStore store;
        const auto written = await([&](auto done) {
            store.write(QStringLiteral("caldav:alice@dav.example.com:443"), secret, done);
        });
        QVERIFY(written.status != SecretStore::Status::ok);
        const auto read = await([&](auto done) {
            store.read(QStringLiteral("caldav:alice@dav.example.com:443"), done);
        });
        QVERIFY(read.status != SecretStore::Status::ok);
        QVERIFY(read.secret.isEmpty());
        // Scans every file, hidden ones included, in every subdirectory of the temporary home. The
        // name of any file holding the secret becomes the failure message.
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "tst_keychain_secret_store.moc"
