#include "single_instance.h"

#include "hand_over.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace {

const QByteArray kShowRequest = "show";
const QByteArray kShownAnswer = "shown";

// How long a later start waits for a program that holds the lock to answer before it starts
// beside it: long enough for a program still building its window to get to its event loop.
constexpr int kOwnerAnswerMs = 10'000;

// The socket's and the lock's name is shared by every program of the user, so it is made from
// the data folder: copies on different data folders do not meet.
QString serverNameFor(const QString &dataFolder)
{
    const QByteArray folder = QDir(dataFolder).absolutePath().toUtf8();
    return QStringLiteral("orvella-")
        + QString::fromLatin1(
            QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

// The runtime folder is the user's own on this machine, and no sync tool copies it.
QString lockFilePathFor(const QString &serverName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(serverName + QStringLiteral(".lock"));
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_serverName(serverNameFor(dataFolder))
    , m_lock(lockFilePathFor(m_serverName))
{
    // Only a lock whose program is gone is stale; a running program's lock never ages out.
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    hand_over::answerRequestsLater(
        m_server, [this](const QByteArray &request, const hand_over::Reply &reply) {
            answer(request, reply);
        });
}

SingleInstance::Claim SingleInstance::claim()
{
    // The running program may be starting or ending, with its lock taken and its socket not
    // yet or no longer listening: keep trying both for a while.
    const QDeadlineTimer deadline(kOwnerAnswerMs);
    for (;;) {
        if (askRunningToShow())
            return Claim::handedOver;
        if (m_lock.tryLock(0)) {
            listen();
            return Claim::running;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            // A folder that cannot hold the lock must not keep the user from the data.
            qWarning().noquote() << "Cannot take the lock" << m_lock.fileName();
            listen();
            return Claim::running;
        }
        // No running program holds the lock file, whatever it says: it is left over.
        if (m_lock.removeStaleLockFile())
            continue;
        if (deadline.hasExpired()) {
            qWarning().noquote() << "The program holding" << m_lock.fileName()
                                 << "does not answer; starting beside it";
            listen();
            return Claim::running;
        }
        QThread::msleep(100);
    }
}

bool SingleInstance::askRunningToShow() const
{
    return hand_over::ask(m_serverName, kShowRequest) == kShownAnswer;
}

void SingleInstance::answer(const QByteArray &request, const hand_over::Reply &reply)
{
    if (request == kShowRequest) {
        Q_EMIT showRequested();
        reply(kShownAnswer);
    } else if (m_commandHandler) {
        m_commandHandler(request, reply);
    } else {
        reply(QByteArrayLiteral("unknown"));
    }
}

std::optional<QByteArray> SingleInstance::askRunning(const QByteArray &request, int answerMs) const
{
    return hand_over::ask(m_serverName, request, answerMs);
}

bool SingleInstance::holdForCommand()
{
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError)
        return true; // as claim(): a folder that cannot hold the lock must not stop the work
    return m_lock.removeStaleLockFile() && m_lock.tryLock(0);
}

void SingleInstance::listen()
{
    // This program now owns the name: a socket left by a killed program, or held by one that
    // no longer answers, goes.
    QLocalServer::removeServer(m_serverName);
    if (!m_server.listen(m_serverName))
        qWarning().noquote() << "Later starts cannot reach this program:" << m_server.errorString();
}
