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

// How long a request waits for its answer unless it says otherwise: the running program
// answers from its event loop, which a start of its own or a long save may hold up a moment.
inline constexpr int kAnswerMs = 3000;

// Sends `request` to the program listening on `serverName` and gives its answer, or none when
// nothing listens there or the listener does not answer within `answerMs`.
[[nodiscard]] std::optional<QByteArray> ask(
    const QString &serverName, const QByteArray &request, int answerMs = kAnswerMs);

// Answers each request that reaches `server` with `answerFor(request)`, then hangs up.
void answerRequests(
    QLocalServer &server, std::function<QByteArray(const QByteArray &request)> answerFor);

// Sends the answer to a request, once; nothing when the asker has gone.
using Reply = std::function<void(const QByteArray &answer)>;
// Hands each request that reaches `server` to `handle`, which answers through its reply when
// the work is done, now or later; the line is hung up after the answer.
void answerRequestsLater(
    QLocalServer &server, std::function<void(const QByteArray &request, Reply reply)> handle);

} // namespace hand_over
