#pragma once

#include "platform/http_transport.h"

#include <QNetworkAccessManager>

// HTTP through Qt Network. Certificate errors are never ignored, redirects come back as they
// are, and a response whose body outgrows the limit is aborted rather than held in memory.
class NetworkHttpTransport final : public HttpTransport
{
public:
    struct Limits
    {
        qint64 maxBodyBytes = 64 * 1024 * 1024;
        // A transfer that moves no byte for this long is given up.
        int idleTimeoutMs = 30'000;
    };

    NetworkHttpTransport();
    explicit NetworkHttpTransport(Limits limits);

    void send(const HttpRequest &request, Done done) override;

private:
    Limits m_limits;
    QNetworkAccessManager m_network;
};
