#pragma once

#include "platform/http_transport.h"
#include "platform/secret_store.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// A calendar server in memory: each request is answered by the first route whose verb and path
// match (a path ending in "*" matches what starts with it), at once; requests without a route
// get 404. Every request is recorded.
class FakeHttpTransport final : public HttpTransport
{
public:
    using Handler = std::function<HttpResponse(const HttpRequest &request)>;

    void route(const QByteArray &verb, const QString &path, Handler handler)
    {
        m_routes.append({ verb, path, std::move(handler) });
    }
    void route(const QByteArray &verb, const QString &path, int status, QByteArray body = {},
        QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        route(verb, path, [=](const HttpRequest &) {
            HttpResponse response;
            response.status = status;
            response.body = body;
            response.headers = headers;
            return response;
        });
    }
    // Every request fails the same way, as when the server is down.
    void failAll(HttpResponse::Failure failure) { m_failure = failure; }

    void send(const HttpRequest &request, Done done) override
    {
        requests.append(request);
        if (m_failure != HttpResponse::Failure::none) {
            HttpResponse response;
            response.failure = m_failure;
            return done(response);
        }
        for (const Route &route : std::as_const(m_routes)) {
            const QString path = request.url.path();
            const bool matches = route.path.endsWith(QLatin1Char('*'))
                ? path.startsWith(route.path.chopped(1))
                : path == route.path;
            if (route.verb == request.verb && matches)
                return done(route.handler(request));
        }
        HttpResponse missing;
        missing.status = 404;
        done(missing);
    }

    QList<HttpRequest> requests;

private:
    struct Route
    {
        QByteArray verb;
        QString path;
        Handler handler;
    };
    QList<Route> m_routes;
    HttpResponse::Failure m_failure = HttpResponse::Failure::none;
};

// The header's value in a recorded request, or an empty array.
inline QByteArray headerOf(const HttpRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// A secret store in memory that answers at once; it can play a system without one.
class FakeSecretStore final : public SecretStore
{
public:
    void read(const QString &key, Done done) override
    {
        if (!available)
            return done({ Status::unavailable, {} });
        if (!secrets.contains(key))
            return done({ Status::notFound, {} });
        done({ Status::ok, secrets.value(key) });
    }
    void write(const QString &key, const QString &secret, Done done) override
    {
        if (!available)
            return done({ Status::unavailable, {} });
        secrets.insert(key, secret);
        done({ Status::ok, {} });
    }
    void remove(const QString &key, Done done) override
    {
        if (!available)
            return done({ Status::unavailable, {} });
        secrets.remove(key);
        done({ Status::ok, {} });
    }

    bool available = true;
    QHash<QString, QString> secrets;
};
