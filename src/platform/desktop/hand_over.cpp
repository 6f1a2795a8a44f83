#include "hand_over.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace hand_over {
namespace {

constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 1000;
// The running program answers from its event loop, which a start of its own or a long save
// may hold up for a moment.
constexpr int kAnswerMs = 3000;

QByteArray withoutNewline(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QByteArray> ask(const QString &serverName, const QByteArray &request)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kConnectMs))
        return std::nullopt;
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(kWriteMs))
        return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return std::nullopt;
    }
    return withoutNewline(socket.readLine());
}

void answerRequests(
    QLocalServer &server, std::function<QByteArray(const QByteArray &request)> answerFor)
{
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, answerFor] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, answerFor] {
                if (!socket->canReadLine())
                    return;
                socket->write(answerFor(withoutNewline(socket->readLine())) + '\n');
                socket->disconnectFromServer();
            });
        }
    });
}

} // namespace hand_over
