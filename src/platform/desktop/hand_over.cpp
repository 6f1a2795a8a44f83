#include "hand_over.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace hand_over {
namespace {

constexpr int kConnectMs = 1000;
constexpr int kWriteMs = 1000;

QByteArray withoutNewline(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QByteArray> ask(const QString &serverName, const QByteArray &request, int answerMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kConnectMs))
        return std::nullopt;
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(kWriteMs))
        return std::nullopt;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(answerMs))
            return std::nullopt;
    }
    return withoutNewline(socket.readLine());
}

void answerRequests(
    QLocalServer &server, std::function<QByteArray(const QByteArray &request)> answerFor)
{
    answerRequestsLater(server,
        [answerFor](const QByteArray &request, const Reply &reply) { reply(answerFor(request)); });
}

void answerRequestsLater(
    QLocalServer &server, std::function<void(const QByteArray &request, Reply reply)> handle)
{
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, handle] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, handle] {
                if (!socket->canReadLine())
                    return;
                const QPointer<QLocalSocket> asker(socket);
                handle(withoutNewline(socket->readLine()), [asker](const QByteArray &answer) {
                    if (!asker)
                        return;
                    asker->write(answer + '\n');
                    asker->disconnectFromServer();
                });
            });
        }
    });
}

} // namespace hand_over
