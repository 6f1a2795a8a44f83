#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>

// One HTTP exchange as the calendar client sees it: a verb, a URL, headers and a body out; a
// status, headers and a body back, or the reason nothing usable came back. Redirects are not
// followed here: the client decides whether a new location may see the credentials.
struct HttpRequest
{
    QByteArray verb;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct HttpResponse
{
    enum class Failure {
        none,
        // No connection: the host is unknown, refused the connection or went away.
        unreachable,
        // The server's certificate did not pass the system's checks.
        untrustedCertificate,
        timedOut,
        // The body grew beyond what a response may hold; it was cut off and dropped.
        tooLarge,
        other,
    };

    Failure failure = Failure::none;
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    bool ok() const { return failure == Failure::none; }
    // The first header of that name, compared without regard to case.
    QByteArray header(const QByteArray &name) const;
};

class HttpTransport
{
public:
    using Done = std::function<void(const HttpResponse &response)>;

    virtual ~HttpTransport() = default;
    // Calls `done` once, later, on the calling thread's event loop; never blocks.
    virtual void send(const HttpRequest &request, Done done) = 0;
};
