/*
 * Carries out each HttpRequest with a QNetworkAccessManager and answers it with one HttpResponse.
 * send() copies the headers, turns off redirects and the cache, and attaches two lambdas to the
 * reply that share a body buffer and a too-large flag. The readyRead lambda collects the body
 * within the byte limit, and the finished lambda sorts the outcome into an answered status or a
 * failure kind and calls done.
 */
#include "network_http_transport.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

// Maps Qt's transport errors onto the few failure kinds the client tells apart; any error not
// listed becomes other.
HttpResponse::Failure failureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpResponse::Failure::unreachable;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpResponse::Failure::untrustedCertificate;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    // The transfer timeout aborts a stalled reply as if it had been cancelled.
    case QNetworkReply::OperationCanceledError:
        return HttpResponse::Failure::timedOut;
    default:
        return HttpResponse::Failure::other;
    }
}

// Qt reports a connection closed before the announced length arrived as a finished reply.
// Where the body came as sent (not compressed, which Qt undoes), its length tells.
bool isCutShort(const HttpResponse &response)
{
    const QByteArray length = response.header("Content-Length");
    const QByteArray encoding = response.header("Content-Encoding");
    bool known = false;
    // For example, Content-Length "120" with an 80-byte body and no Content-Encoding counts as cut
    // short. A length that does not parse, or a gzip body, is not checked.
    const qint64 announced = length.trimmed().toLongLong(&known);
    return known && (encoding.isEmpty() || encoding.trimmed() == "identity")
        && response.body.size() != announced;
}

} // namespace

NetworkHttpTransport::NetworkHttpTransport()
    : NetworkHttpTransport(Limits {})
{
}

NetworkHttpTransport::NetworkHttpTransport(Limits limits)
    : m_limits(limits)
{
    // Cookies would let one server's answer shape the next request; nothing here needs them.
    m_network.setCookieJar(nullptr);
}

void NetworkHttpTransport::send(const HttpRequest &request, Done done)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    // With manual redirects a 3xx comes back as an ordinary response with its Location header;
    // AlwaysNetwork keeps cached answers out.
    networkRequest.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Qt aborts the reply when no bytes move for this long, not after a total duration.
    networkRequest.setTransferTimeout(m_limits.idleTimeoutMs);

    QNetworkReply *reply = m_network.sendCustomRequest(networkRequest, request.verb, request.body);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 maxBytes = m_limits.maxBodyBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, tooLarge, maxBytes] {
        if (*tooLarge)
            return;
        // The limit is checked before reading. With maxBytes 1000, 900 bytes held and 200 waiting,
        // the total of 1100 exceeds the limit, so the body is dropped and the reply aborted.
        if (body->size() + reply->bytesAvailable() > maxBytes) {
            *tooLarge = true;
            body->clear();
            reply->abort();
            return;
        }
        body->append(reply->readAll());
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, body, tooLarge, done = std::move(done)] {
            reply->deleteLater();
            HttpResponse response;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // Tested first because the abort above finishes the reply with OperationCanceledError,
            // which failureOf would read as timedOut. Otherwise a valid status counts as an answer
            // when there is no error or the error is one of Qt's HTTP-level codes from
            // ContentAccessDenied upward, such as ContentNotFoundError for a 404.
            if (*tooLarge) {
                response.failure = HttpResponse::Failure::tooLarge;
            } else if (status.isValid()
                && (reply->error() == QNetworkReply::NoError
                    || reply->error() >= QNetworkReply::ContentAccessDenied)) {
                // An HTTP error status is an answer, not a failure of the exchange.
                response.status = status.toInt();
                response.headers = reply->rawHeaderPairs();
                // Picks up any bytes still buffered after the last readyRead.
                body->append(reply->readAll());
                response.body = std::move(*body);
                // A truncated body is reported like a dropped connection, with no status, headers
                // or body.
                if (isCutShort(response))
                    response = HttpResponse { HttpResponse::Failure::unreachable, 0, {}, {} };
            } else {
                response.failure = failureOf(reply->error());
            }
            done(response);
        });
}
