/*
 * Starts Radicale as a child Python process bound to a loopback port, with its plain-text users
 * file and collections under the object's temporary folder, and blocks until that port accepts
 * connections. The destructor stops the process. installed() and verifyStorage() run separate
 * short Radicale invocations with the same Python, and verifyStorage() uses the same collections
 * folder.
 */
#include "radicale_server.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace bench {
namespace {

// Debian's package installs for the system's Python, whatever python3 is first on the PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Binding port 0 lets the system pick an unused loopback port. The probe closes on return, which
// leaves that port for Radicale to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

bool RadicaleServer::installed()
{
    QProcess probe;
    probe.start(kPython, { QStringLiteral("-c"), QStringLiteral("import radicale") });
    // True only when the import finishes within 30 s and exits normally with code 0. A missing
    // module makes Python exit non-zero.
    return probe.waitForFinished(30'000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0;
}

RadicaleServer::RadicaleServer()
    : m_port(freePort())
{
    QFile users(m_storage.filePath(QStringLiteral("users")));
    // One "user:password" line stored as-is, which matches the plain htpasswd encryption passed
    // below. It is closed before the start so that Radicale reads the whole line.
    if (!users.open(QIODevice::WriteOnly)
        || users.write((userName() + QLatin1Char(':') + password() + QLatin1Char('\n')).toUtf8())
            < 0)
        qFatal("cannot write Radicale's users");
    users.close();
    // Radicale's error output reaches this program's, so a failed start shows why before qFatal.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(kPython,
        { QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--server-hosts"),
            QStringLiteral("127.0.0.1:%1").arg(m_port),
            QStringLiteral("--storage-filesystem-folder"),
            m_storage.filePath(QStringLiteral("collections")), QStringLiteral("--auth-type"),
            QStringLiteral("htpasswd"), QStringLiteral("--auth-htpasswd-filename"),
            users.fileName(), QStringLiteral("--auth-htpasswd-encryption"), QStringLiteral("plain"),
            QStringLiteral("--rights-type"), QStringLiteral("owner_only"),
            QStringLiteral("--logging-level"), QStringLiteral("warning") });
    // At most 400 tries, each waiting up to 100 ms to connect and then 50 ms, so about a minute at
    // worst. A process that has already exited ends the wait at once.
    for (int tries = 0; tries < 400; ++tries) {
        if (m_process.state() == QProcess::NotRunning)
            break;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(100))
            return;
        QThread::msleep(50);
    }
    qFatal("Radicale did not start");
}

RadicaleServer::~RadicaleServer()
{
    m_process.terminate();
    // A polite stop gets 10 s before the kill. The last wait then reaps the killed process.
    if (!m_process.waitForFinished(10'000))
        m_process.kill();
    m_process.waitForFinished();
}

QUrl RadicaleServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

QString RadicaleServer::folderOf(const QString &path) const
{
    // The path is appended as given, so "/bench/cal/" maps to
    // "collections/collection-root/bench/cal/".
    return m_storage.filePath(QStringLiteral("collections/collection-root") + path);
}

bool RadicaleServer::verifyStorage() const
{
    QProcess verify;
    verify.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    verify.start(kPython,
        { QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--verify-storage"),
            QStringLiteral("--storage-filesystem-folder"),
            m_storage.filePath(QStringLiteral("collections")), QStringLiteral("--logging-level"),
            QStringLiteral("warning") });
    // No timeout here: verifying a large storage may take long.
    return verify.waitForFinished(-1) && verify.exitStatus() == QProcess::NormalExit
        && verify.exitCode() == 0;
}

} // namespace bench
