#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;

// The channel from a later start to the running program: the later start sends one request
// line over a local socket and the running program sends one answer line back, which says
// that it took the request, not merely that the request arrived.
namespace hand_over {

// Sends `request` to the program listening on `serverName` and gives its answer, or none when
// nothing listens there or the listener does not answer within a few seconds.
[[nodiscard]] std::optional<QByteArray> ask(const QString &serverName, const QByteArray &request);

// Answers each request that reaches `server` with `answerFor(request)`, then hangs up.
void answerRequests(
    QLocalServer &server, std::function<QByteArray(const QByteArray &request)> answerFor);

} // namespace hand_over
