#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray kShowRequest = "show\n";
const QByteArray kShownReply = "shown\n";

// The socket's name is shared by every program of the user, so it is made from the data
// folder: copies on different data folders do not meet.
QString serverNameFor(const QString &dataFolder)
{
    const QByteArray folder = QDir(dataFolder).absolutePath().toUtf8();
    return QStringLiteral("orvella-")
        + QString::fromLatin1(
            QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_lock(QDir(dataFolder).filePath(QStringLiteral(".orvella.lock")))
    , m_serverName(serverNameFor(dataFolder))
{
    // Only a lock whose program is gone is stale; a running program's lock never ages out.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            answer(socket);
    });
}

SingleInstance::Claim SingleInstance::claim()
{
    // The running program may be starting or ending, with its lock taken and its socket not
    // yet or no longer listening: keep trying both for a while.
    const QDeadlineTimer deadline(10'000);
    for (;;) {
        if (m_lock.tryLock(0)) {
            listen();
            return Claim::running;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            // A data folder that cannot hold the lock cannot hold the data either; the stores
            // report that. Refusing to start would help nobody.
            qWarning().noquote() << "Cannot lock the data folder:" << m_lock.fileName();
            return Claim::running;
        }
        if (askRunningToShow())
            return Claim::handedOver;
        if (deadline.hasExpired()) {
            qWarning().noquote() << "Another copy of the program holds" << m_lock.fileName()
                                 << "but does not answer";
            return Claim::noAnswer;
        }
        QThread::msleep(100);
    }
}

bool SingleInstance::askRunningToShow() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    // The answer says the running program took the request, not merely that it was sent.
    while (socket.bytesAvailable() < kShownReply.size()) {
        if (!socket.waitForReadyRead(3000))
            return false;
    }
    return socket.readAll().startsWith(kShownReply);
}

void SingleInstance::listen()
{
    // Holding the lock, this program owns the name: a socket left by a killed one goes.
    QLocalServer::removeServer(m_serverName);
    if (!m_server.listen(m_serverName))
        qWarning().noquote() << "Later starts cannot reach this program:" << m_server.errorString();
}

void SingleInstance::answer(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        if (socket->readLine() == kShowRequest) {
            Q_EMIT showRequested();
            socket->write(kShownReply);
        }
        socket->disconnectFromServer();
    });
}
