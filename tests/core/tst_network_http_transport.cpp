#include "platform/network_http_transport.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// A server on loopback that answers every request with fixed bytes (none: it stays silent),
// then closes the connection when told to.
class CannedServer : public QTcpServer
{
public:
    CannedServer(QByteArray answer, bool close)
        : m_answer(std::move(answer))
        , m_close(close)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n") || m_answer.isEmpty())
                    return;
                socket->write(m_answer);
                if (m_close)
                    socket->disconnectFromHost();
            });
        });
        listen(QHostAddress::LocalHost);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/a").arg(serverPort())); }
    QByteArray request() const { return m_request; }

private:
    QByteArray m_answer;
    bool m_close;
    QByteArray m_request;
};

HttpResponse exchange(NetworkHttpTransport &transport, const QUrl &url)
{
    std::optional<HttpResponse> answer;
    QEventLoop loop;
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    transport.send(HttpRequest { "PROPFIND", url, { { "Depth", "0" } }, "<propfind/>" },
        [&](const HttpResponse &response) {
            answer = response;
            loop.quit();
        });
    if (!answer)
        loop.exec();
    if (!answer)
        qFatal("the transport did not answer");
    return *answer;
}

} // namespace

class TestNetworkHttpTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersOrSaysWhyNot_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        using Failure = HttpResponse::Failure;
        QTest::newRow("a redirect comes back as it is, not followed")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://elsewhere.example/\r\n"
                          "Content-Length: 0\r\n\r\n")
            << false << int(Failure::none) << 302;
        QTest::newRow("an error status is an answer")
            << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno") << false
            << int(Failure::none) << 404;
        QTest::newRow("a server that stays silent times out")
            << QByteArray() << false << int(Failure::timedOut) << 0;
        QTest::newRow("a body beyond the limit is dropped")
            << QByteArray("HTTP/1.1 207 Multi-Status\r\nContent-Length: 5000\r\n\r\n")
                + QByteArray(5000, 'x')
            << false << int(Failure::tooLarge) << 0;
        QTest::newRow("a connection cut in mid-body")
            << QByteArray("HTTP/1.1 207 Multi-Status\r\nContent-Length: 500\r\n\r\n<multi") << true
            << int(Failure::unreachable) << 0;
    }

    void answersOrSaysWhyNot()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, close);
        QFETCH(int, failure);
        QFETCH(int, status);
        CannedServer server(answer, close);
        NetworkHttpTransport transport(NetworkHttpTransport::Limits { 1024, 300 });
        const HttpResponse response = exchange(transport, server.url());
        QCOMPARE(int(response.failure), failure);
        QCOMPARE(response.status, status);
        QVERIFY(server.request().startsWith("PROPFIND /a HTTP/1.1\r\n"));
        if (status == 302)
            QCOMPARE(response.header("location"), QByteArray("http://elsewhere.example/"));
    }

    void aStoppedServerIsUnreachable()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));
        probe.close();
        NetworkHttpTransport transport;
        QCOMPARE(exchange(transport, url).failure, HttpResponse::Failure::unreachable);
    }
};

QTEST_GUILESS_MAIN(TestNetworkHttpTransport)
#include "tst_network_http_transport.moc"
