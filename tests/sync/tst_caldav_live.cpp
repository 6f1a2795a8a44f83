// The calendar client against a real server, started by test_against_server.py, which names it
// in ORVELLA_CALDAV_URL, ORVELLA_CALDAV_USER and ORVELLA_CALDAV_PASSWORD (no user: a server
// without authentication). The last case leaves a to-do on the server for the third-party
// client that the script runs afterwards. With ORVELLA_CALDAV_UNTRUSTED the server is an HTTPS
// one with a certificate made on the spot, and only the certificate check is run.
#include "platform/network_http_transport.h"
#include "sync/caldav_client.h"
#include "sync/dav_address.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

CalDavAccount account()
{
    return { QUrl(env("ORVELLA_CALDAV_URL")), env("ORVELLA_CALDAV_USER"),
        env("ORVELLA_CALDAV_PASSWORD") };
}

// Runs one asynchronous call of the client to its answer.
template <typename T, typename Call> CalDavResult<T> await(Call call)
{
    std::optional<CalDavResult<T>> result;
    QEventLoop loop;
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    call([&](const CalDavResult<T> &answer) {
        result = answer;
        loop.quit();
    });
    if (!result)
        loop.exec();
    if (!result)
        qFatal("no answer within 30 s");
    return *result;
}

QByteArray vtodo(const QString &uid, const QString &summary)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvella//Tests//ZH\r\n"
                          "BEGIN:VTODO\r\nUID:%1\r\nDTSTAMP:20250307T093000Z\r\nSUMMARY:%2\r\n"
                          "END:VTODO\r\nEND:VCALENDAR\r\n")
        .arg(uid, summary)
        .toUtf8();
}

QStringList hrefs(const QList<RemoteResource> &resources)
{
    QStringList all;
    for (const RemoteResource &resource : resources)
        all << resource.href;
    all.sort();
    return all;
}

} // namespace

class TestCalDavLive : public QObject
{
    Q_OBJECT

private:
    NetworkHttpTransport m_transport { NetworkHttpTransport::Limits { 64 * 1024 * 1024, 10'000 } };
    QUrl m_home;
    TodoList m_list;

    QString hrefIn(const QString &name) const { return dav_address::pathKey(m_list.url) + name; }

private Q_SLOTS:
    void initTestCase()
    {
        if (env("ORVELLA_CALDAV_URL").isEmpty())
            QSKIP("run by test_against_server.py, which starts the server");
    }

    void discoversTheAccountAndMakesAList()
    {
        CalDavClient client(m_transport, account());
        const auto found = await<Discovery>([&](auto reply) { client.discover(reply); });
        QVERIFY2(found.ok(), qPrintable(found.error.detail));
        m_home = found.value.home;
        const auto made = await<TodoList>(
            [&](auto reply) { client.makeTodoList(m_home, QStringLiteral("Orvella"), reply); });
        QVERIFY2(made.ok(), qPrintable(made.error.detail));
        m_list = made.value;
        const auto lists
            = await<QList<TodoList>>([&](auto reply) { client.todoLists(m_home, reply); });
        QVERIFY(lists.ok());
        const auto named = std::find_if(lists.value.cbegin(), lists.value.cend(),
            [&](const TodoList &list) { return list.url == m_list.url; });
        QVERIFY(named != lists.value.cend());
        QCOMPARE(named->name, QStringLiteral("Orvella"));
        const auto info = await<TodoList>([&](auto reply) { client.listInfo(m_list.url, reply); });
        QVERIFY2(info.ok(), qPrintable(info.error.detail));
    }

    void writesReadsAndDeletesWithEtags()
    {
        CalDavClient client(m_transport, account());
        const QString href = hrefIn(QStringLiteral("etags.ics"));
        const auto created = await<QString>([&](auto reply) {
            client.put(href, vtodo(QStringLiteral("etags"), QStringLiteral("第一版")), std::nullopt,
                reply);
        });
        QVERIFY2(created.ok(), qPrintable(created.error.detail));
        const auto again = await<QString>([&](auto reply) {
            client.put(href, vtodo(QStringLiteral("etags"), QStringLiteral("又一个")), std::nullopt,
                reply);
        });
        QCOMPARE(again.error.kind, CalDavError::Kind::preconditionFailed);

        const auto read = await<RemoteResource>([&](auto reply) { client.get(href, reply); });
        QVERIFY(read.ok());
        QVERIFY(read.value.text.contains("SUMMARY:第一版"));
        const QString etag = created.value.isEmpty() ? read.value.etag : created.value;
        QVERIFY(!etag.isEmpty());

        const auto updated = await<QString>([&](auto reply) {
            client.put(href, vtodo(QStringLiteral("etags"), QStringLiteral("第二版")), etag, reply);
        });
        QVERIFY2(updated.ok(), qPrintable(updated.error.detail));
        const auto stale = await<QString>([&](auto reply) {
            client.put(href, vtodo(QStringLiteral("etags"), QStringLiteral("过时")), etag, reply);
        });
        QCOMPARE(stale.error.kind, CalDavError::Kind::preconditionFailed);
        const auto staleDelete = await<bool>([&](auto reply) { client.remove(href, etag, reply); });
        QCOMPARE(staleDelete.error.kind, CalDavError::Kind::preconditionFailed);

        const auto current = await<RemoteResource>([&](auto reply) { client.get(href, reply); });
        QVERIFY(current.value.text.contains("SUMMARY:第二版"));
        const auto deleted
            = await<bool>([&](auto reply) { client.remove(href, current.value.etag, reply); });
        QVERIFY2(deleted.ok(), qPrintable(deleted.error.detail));
        const auto gone = await<RemoteResource>([&](auto reply) { client.get(href, reply); });
        QCOMPARE(gone.error.kind, CalDavError::Kind::notFound);
    }

    void readsChangesByTokenAndByEtags()
    {
        CalDavClient client(m_transport, account());
        for (const QString &name :
            { QStringLiteral("a"), QStringLiteral("b c"), QStringLiteral("d") }) {
            const auto put = await<QString>([&](auto reply) {
                client.put(
                    hrefIn(name + QStringLiteral(".ics")), vtodo(name, name), std::nullopt, reply);
            });
            QVERIFY2(put.ok(), qPrintable(put.error.detail));
        }
        const auto first = await<RemoteChanges>(
            [&](auto reply) { client.fetchChanges(m_list.url, {}, {}, reply); });
        QVERIFY2(first.ok(), qPrintable(first.error.detail));
        QCOMPARE(hrefs(first.value.changed),
            (QStringList { hrefIn("a.ics"), hrefIn("b c.ics"), hrefIn("d.ics") }));
        QVERIFY(!first.value.syncToken.isEmpty());
        QHash<QString, QString> known;
        for (const RemoteResource &resource : first.value.changed) {
            QVERIFY(resource.text.contains("BEGIN:VTODO"));
            known.insert(resource.href, resource.etag);
        }

        const auto nothing = await<RemoteChanges>([&](auto reply) {
            client.fetchChanges(m_list.url, first.value.syncToken, known, reply);
        });
        QVERIFY(nothing.ok());
        QVERIFY(nothing.value.changed.isEmpty());
        QVERIFY(nothing.value.removed.isEmpty());

        const auto edited = await<QString>([&](auto reply) {
            client.put(hrefIn("a.ics"), vtodo("a", "改过"), known.value(hrefIn("a.ics")), reply);
        });
        QVERIFY(edited.ok());
        const auto removed = await<bool>([&](auto reply) {
            client.remove(hrefIn("d.ics"), known.value(hrefIn("d.ics")), reply);
        });
        QVERIFY(removed.ok());
        const auto changes = await<RemoteChanges>([&](auto reply) {
            client.fetchChanges(m_list.url, nothing.value.syncToken, known, reply);
        });
        QVERIFY2(changes.ok(), qPrintable(changes.error.detail));
        QCOMPARE(hrefs(changes.value.changed), QStringList { hrefIn("a.ics") });
        QVERIFY(changes.value.changed.first().text.contains("SUMMARY:改过"));
        QCOMPARE(changes.value.removed, QStringList { hrefIn("d.ics") });

        // Without a token the ETags tell the same.
        const auto listed = await<RemoteChanges>([&](auto reply) {
            client.fetchChanges(m_list.url, QStringLiteral("not-a-token"), known, reply);
        });
        QVERIFY2(listed.ok(), qPrintable(listed.error.detail));
        QCOMPARE(hrefs(listed.value.changed), QStringList { hrefIn("a.ics") });
        QCOMPARE(listed.value.removed, QStringList { hrefIn("d.ics") });

        const auto both = await<QList<RemoteResource>>([&](auto reply) {
            client.multiget(
                m_list.url, { hrefIn("a.ics"), hrefIn("b c.ics"), hrefIn("gone.ics") }, reply);
        });
        QVERIFY(both.ok());
        QCOMPARE(hrefs(both.value), (QStringList { hrefIn("a.ics"), hrefIn("b c.ics") }));
    }

    void aWrongPasswordIsRejected()
    {
        if (env("ORVELLA_CALDAV_USER").isEmpty())
            QSKIP("this server asks for no password");
        CalDavAccount wrong = account();
        wrong.password = QStringLiteral("wrong");
        CalDavClient client(m_transport, wrong);
        const auto found = await<Discovery>([&](auto reply) { client.discover(reply); });
        QCOMPARE(found.error.kind, CalDavError::Kind::unauthorized);
    }

    void aStoppedServerIsUnreachable()
    {
        // A port that was just free: what a stopped server leaves.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        CalDavAccount stopped = account();
        stopped.server = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        CalDavClient client(m_transport, stopped);
        const auto found = await<Discovery>([&](auto reply) { client.discover(reply); });
        QCOMPARE(found.error.kind, CalDavError::Kind::unreachable);
    }

    void anUntrustedCertificateIsRefused()
    {
        if (env("ORVELLA_CALDAV_UNTRUSTED").isEmpty())
            QSKIP("needs the HTTPS server with an untrusted certificate");
        CalDavClient client(m_transport, account());
        const auto found = await<Discovery>([&](auto reply) { client.discover(reply); });
        QCOMPARE(found.error.kind, CalDavError::Kind::untrustedCertificate);
    }

    void leavesATodoForTheOtherDevice()
    {
        CalDavClient client(m_transport, account());
        const auto put = await<QString>([&](auto reply) {
            client.put(hrefIn(QStringLiteral("from-orvella.ics")),
                vtodo(QStringLiteral("from-orvella"), QStringLiteral("从 Orvella 来的待办")),
                std::nullopt, reply);
        });
        QVERIFY2(put.ok(), qPrintable(put.error.detail));
    }
};

QTEST_GUILESS_MAIN(TestCalDavLive)
#include "tst_caldav_live.moc"
