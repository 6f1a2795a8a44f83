/*
 * Drives CalDavClient against FakeHttpTransport, whose routes answer by method and path, and
 * checks discovery, credential handling, error kinds, conditional writes and the ways a list's
 * changes are read. Each test registers routes, builds a client over the transport and an account,
 * then turns the callback-style call into a value with answer(). The fake records every request it
 * is sent, so tests also inspect the headers and bodies the client produced. Two tests pass limits
 * that move reading to a worker thread, and they wait on the event loop for the answer instead of
 * using answer().
 */
#include "fake_sync.h"
#include "sync/caldav_client.h"
#include "sync/dav_requests.h"

#include <QFile>
#include <QTest>

namespace {

// Reads a saved server answer from the test data folder; a missing file stops the whole run with
// qFatal, not just the one test.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/caldav/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

const QUrl kServer(QStringLiteral("https://dav.example.com/"));
const QUrl kList(QStringLiteral("https://dav.example.com/alice/tasks/"));

CalDavAccount account(const QUrl &server = kServer)
{
    // The password contains a colon and a non-ASCII character, so the Authorization check in
    // discovery and the leak check in namesWhatWentWrong are tested with an awkward value.
    return { server, QStringLiteral("alice"), QStringLiteral("s3cret:密") };
}

// The fake transport answers at once, so each call has answered when it returns.
template <typename T, typename Call> CalDavResult<T> answer(Call call)
{
    // Stays empty if the client never calls back; the run then stops rather than comparing a
    // default-constructed result.
    std::optional<CalDavResult<T>> result;
    call([&](const CalDavResult<T> &r) { result = r; });
    if (!result)
        qFatal("the client did not answer");
    return *result;
}

HttpResponse multistatus(const QByteArray &body)
{
    HttpResponse response;
    // 207 Multi-Status is the status a WebDAV PROPFIND or REPORT answers with.
    response.status = 207;
    response.body = body;
    return response;
}

// Builds a multistatus body with one response per href, each carrying only its ETag under a 200
// propstat.
QByteArray etagListing(const QList<QPair<QString, QString>> &entries)
{
    QByteArray xml = "<multistatus xmlns=\"DAV:\">";
    for (const auto &[href, etag] : entries)
        xml += "<response><href>" + href.toUtf8() + "</href><propstat><prop><getetag>"
            + etag.toUtf8() + "</getetag></prop><status>HTTP/1.1 200 OK</status></propstat>"
            + "</response>";
    return xml + "</multistatus>";
}

// Answers a multiget with a small text for each href asked.
HttpResponse multigetAnswer(const HttpRequest &request)
{
    QByteArray xml = "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">";
    const QByteArray body = request.body;
    // Finds each <d:href> in the request body; searching again from at + 1 skips the match just
    // found, and the loop ends when indexOf returns -1.
    for (qsizetype at = body.indexOf("<d:href>"); at >= 0; at = body.indexOf("<d:href>", at + 1)) {
        const qsizetype end = body.indexOf("</d:href>", at);
        // 8 is the length of "<d:href>": for a body starting "<d:href>/x.ics</d:href>", at is 0
        // and end is 14, so mid(8, 6) takes "/x.ics".
        const QByteArray href = body.mid(at + 8, end - at - 8);
        // Every fetched href gets the ETag "new", which lets tests tell fetched resources from
        // merely listed ones.
        xml += "<response><href>" + href + "</href><propstat><prop><getetag>\"new\"</getetag>"
            + "<C:calendar-data>BEGIN:VCALENDAR</C:calendar-data></prop>"
            + "<status>HTTP/1.1 200 OK</status></propstat></response>";
    }
    return multistatus(xml + "</multistatus>");
}

QStringList hrefsOf(const QList<RemoteResource> &resources)
{
    QStringList hrefs;
    for (const RemoteResource &resource : resources)
        hrefs << resource.href + QLatin1Char(' ') + resource.etag;
    return hrefs;
}

} // namespace

class TestCalDavClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discoversTodoListsTheWellKnownWay()
    {
        FakeHttpTransport server;
        // The well-known path redirects to the root, so discovery must follow the redirect with
        // the same PROPFIND.
        server.route("PROPFIND", "/.well-known/caldav", 301, {}, { { "Location", "/" } });
        server.route("PROPFIND", "/", 207, fixture(QStringLiteral("principal.xml")));
        // One route serves the home for both depths: Depth 0 gets the home-set properties, any
        // other depth gets the member listing.
        server.route("PROPFIND", "/alice/", [](const HttpRequest &request) {
            return multistatus(
                fixture(headerOf(request, "Depth") == "0" ? QStringLiteral("home_set.xml")
                                                          : QStringLiteral("home_listing.xml")));
        });
        CalDavClient client(server, account());
        const auto found = answer<Discovery>([&](auto reply) { client.discover(reply); });
        QVERIFY2(found.ok(), qPrintable(found.error.detail));
        QCOMPARE(found.value.home, QUrl(QStringLiteral("https://dav.example.com/alice/")));
        QCOMPARE(found.value.lists.size(), 2);
        QCOMPARE(found.value.lists.at(0).name, QStringLiteral("工作 & 家"));
        QCOMPARE(found.value.lists.at(0).url.path(), QStringLiteral("/alice/tasks list/"));
        QCOMPARE(found.value.lists.at(1).name, QStringLiteral("Anything"));
        // Every request, the redirected ones included, must carry Basic credentials built from
        // user, colon and the full password, whose own colon stays as it is.
        const QByteArray basic = "Basic " + QByteArray("alice:s3cret:密").toBase64();
        for (const HttpRequest &request : std::as_const(server.requests))
            QCOMPARE(headerOf(request, "Authorization"), basic);
    }

    void keepsTheCredentialsFromOtherHosts()
    {
        FakeHttpTransport server;
        // A redirect to a different host; discovery is expected to fail, but the request there is
        // still recorded.
        server.route("PROPFIND", "/.well-known/caldav", 302, {},
            { { "Location", "https://elsewhere.example.net/dav/" } });
        CalDavClient client(server, account());
        const auto found = answer<Discovery>([&](auto reply) { client.discover(reply); });
        QVERIFY(!found.ok());
        bool visitedElsewhere = false;
        for (const HttpRequest &request : std::as_const(server.requests)) {
            const bool elsewhere = request.url.host() == QLatin1String("elsewhere.example.net");
            visitedElsewhere = visitedElsewhere || elsewhere;
            // A request carries an Authorization header exactly when it is not sent to the other
            // host.
            QCOMPARE(headerOf(request, "Authorization").isEmpty(), elsewhere);
        }
        // Without this, a client that never followed the redirect would pass the header check with
        // nothing to check.
        QVERIFY(visitedElsewhere);
    }

    void refusesPlainHttpBeyondThisMachine_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<bool>("refused");
        QTest::newRow("http to another machine") << "http://dav.example.com/"
                                                 << "" << true;
        // Loopback by address, by name and in IPv6 form may use plain HTTP; a remote host may not.
        QTest::newRow("http to loopback") << "http://127.0.0.1:5232/"
                                          << "" << false;
        QTest::newRow("http to localhost") << "http://localhost:5232/"
                                           << "" << false;
        QTest::newRow("http to IPv6 loopback") << "http://[::1]:5232/"
                                               << "" << false;
        // Starting over HTTPS is not enough: a redirect down to plain HTTP on a remote host must
        // also be refused.
        QTest::newRow("https redirected to plain http") << "https://dav.example.com/"
                                                        << "http://dav.example.com/dav/" << true;
    }

    void refusesPlainHttpBeyondThisMachine()
    {
        QFETCH(QString, server);
        QFETCH(QString, redirect);
        QFETCH(bool, refused);
        FakeHttpTransport transport;
        if (!redirect.isEmpty())
            transport.route(
                "PROPFIND", "/.well-known/caldav", 301, {}, { { "Location", redirect.toUtf8() } });
        CalDavClient client(transport, account(QUrl(server)));
        const auto found = answer<Discovery>([&](auto reply) { client.discover(reply); });
        QCOMPARE(found.error.kind == CalDavError::Kind::plainHttpRefused, refused);
        // Whatever the outcome, no request may have gone out over plain HTTP to the remote host,
        // so refusal has to happen before sending.
        for (const HttpRequest &request : std::as_const(transport.requests))
            QVERIFY(request.url.scheme() == QLatin1String("https")
                || request.url.host() != QLatin1String("dav.example.com"));
    }

    void namesWhatWentWrong_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("kind");
        using Kind = CalDavError::Kind;
        using Failure = HttpResponse::Failure;
        QTest::newRow("401") << 401 << int(Failure::none) << int(Kind::unauthorized);
        QTest::newRow("500") << 500 << int(Failure::none) << int(Kind::serverError);
        // A 207 status whose body is HTML instead of multistatus XML must be read as a bad
        // response.
        QTest::newRow("207 with an HTML body")
            << 207 << int(Failure::none) << int(Kind::badResponse);
        // In the transport-failure rows the status is 0, so the kind has to come from the failure
        // alone.
        QTest::newRow("no connection") << 0 << int(Failure::unreachable) << int(Kind::unreachable);
        QTest::newRow("untrusted certificate")
            << 0 << int(Failure::untrustedCertificate) << int(Kind::untrustedCertificate);
        QTest::newRow("too slow") << 0 << int(Failure::timedOut) << int(Kind::timedOut);
        // An answer over the size limit counts as a bad response, not as a failure kind of its
        // own.
        QTest::newRow("too large") << 0 << int(Failure::tooLarge) << int(Kind::badResponse);
    }

    void namesWhatWentWrong()
    {
        QFETCH(int, status);
        QFETCH(int, failure);
        QFETCH(int, kind);
        FakeHttpTransport server;
        server.failAll(HttpResponse::Failure(failure));
        server.route("PROPFIND", "/.well-known/caldav", status, "<html>oops</html>");
        CalDavClient client(server, account());
        // listInfo is aimed at the routed well-known path so the route's status and HTML body
        // reach the client.
        const auto info = answer<TodoList>([&](auto reply) {
            client.listInfo(
                QUrl(QStringLiteral("https://dav.example.com/.well-known/caldav")), reply);
        });
        QCOMPARE(int(info.error.kind), kind);
        // The error detail must not echo the password, whatever went wrong.
        QVERIFY(!info.error.detail.contains(QLatin1String("s3cret")));
    }

    void aRemovedListIsNotFound()
    {
        FakeHttpTransport server;
        CalDavClient client(server, account());
        // With no route for the list, the result must be notFound.
        const auto info = answer<TodoList>([&](auto reply) { client.listInfo(kList, reply); });
        QCOMPARE(info.error.kind, CalDavError::Kind::notFound);
    }

    void writesOnlyOverTheVersionItRead()
    {
        FakeHttpTransport server;
        server.route("PUT", "/alice/tasks/new.ics", 201, {}, { { "ETag", "\"v1\"" } });
        server.route("PUT", "/alice/tasks/old.ics", 412);
        server.route("DELETE", "/alice/tasks/old.ics", 412);
        server.route("DELETE", "/alice/tasks/gone.ics", 404);
        CalDavClient client(server, account());

        // A create passes no ETag; it must send If-None-Match: * so the server refuses if the
        // resource already exists, and it returns the ETag from the 201 answer.
        const auto created = answer<QString>([&](auto reply) {
            client.put(
                QStringLiteral("/alice/tasks/new.ics"), "BEGIN:VCALENDAR", std::nullopt, reply);
        });
        QCOMPARE(created.value, QStringLiteral("\"v1\""));
        QCOMPARE(headerOf(server.requests.last(), "If-None-Match"), QByteArray("*"));
        QCOMPARE(headerOf(server.requests.last(), "Content-Type"),
            QByteArray("text/calendar; charset=utf-8"));

        // An update sends the ETag it read as If-Match; the server's 412 becomes
        // preconditionFailed.
        const auto stale = answer<QString>([&](auto reply) {
            client.put(
                QStringLiteral("/alice/tasks/old.ics"), "x", QStringLiteral("\"v0\""), reply);
        });
        QCOMPARE(stale.error.kind, CalDavError::Kind::preconditionFailed);
        QCOMPARE(headerOf(server.requests.last(), "If-Match"), QByteArray("\"v0\""));

        // A delete over a stale ETag is a conflict too.
        const auto staleDelete = answer<bool>([&](auto reply) {
            client.remove(QStringLiteral("/alice/tasks/old.ics"), QStringLiteral("\"v0\""), reply);
        });
        QCOMPARE(staleDelete.error.kind, CalDavError::Kind::preconditionFailed);
        // Deleting a resource that is already gone (404) counts as success.
        const auto goneDelete = answer<bool>([&](auto reply) {
            client.remove(QStringLiteral("/alice/tasks/gone.ics"), QStringLiteral("\"v0\""), reply);
        });
        QVERIFY(goneDelete.ok());
    }

    void readsChangesByToken()
    {
        FakeHttpTransport server;
        // A sync-collection REPORT gets the saved report; any other REPORT is treated as a
        // multiget of the changed members.
        server.route("REPORT", "/alice/tasks/", [](const HttpRequest &request) {
            if (request.body.contains("sync-collection"))
                return multistatus(fixture(QStringLiteral("sync_report.xml")));
            return multigetAnswer(request);
        });
        CalDavClient client(server, account());
        const auto changes = answer<RemoteChanges>([&](auto reply) {
            // Changed members are fetched by multiget, so their ETag in the result is "new";
            // removed ones come back as bare hrefs, and the report's new token is returned.
            client.fetchChanges(kList, QStringLiteral("http://radicale.org/ns/sync/abc"),
                { { QStringLiteral("/alice/tasks/a.ics"), QStringLiteral("\"e-a1\"") } }, reply);
        });
        QVERIFY2(changes.ok(), qPrintable(changes.error.detail));
        QCOMPARE(hrefsOf(changes.value.changed), QStringList { "/alice/tasks/a.ics \"new\"" });
        QCOMPARE(changes.value.removed, QStringList { "/alice/tasks/gone.ics" });
        QCOMPARE(changes.value.syncToken, QStringLiteral("http://radicale.org/ns/sync/def"));
        // The first request is the sync report, and it must carry the token passed in.
        QVERIFY(server.requests.first().body.contains("http://radicale.org/ns/sync/abc"));
    }

    void aForgottenTokenListsEverything_data()
    {
        QTest::addColumn<int>("status");
        // 403 and 409 are the answers a server gives to a token it no longer accepts; a 500 must
        // be handled the same way.
        QTest::newRow("403 valid-sync-token") << 403;
        QTest::newRow("409") << 409;
        QTest::newRow("a server that fails on it") << 500;
    }

    void aForgottenTokenListsEverything()
    {
        QFETCH(int, status);
        FakeHttpTransport server;
        server.route("REPORT", "/alice/tasks/", [status](const HttpRequest &request) {
            HttpResponse response;
            if (request.body.contains("calendar-multiget"))
                return multigetAnswer(request);
            // Only a report carrying the old token fails; any later REPORT gets the full listing
            // with a fresh token.
            if (request.body.contains("<d:sync-token>old</d:sync-token>")) {
                response.status = status;
                return response;
            }
            QByteArray listing = etagListing(
                { { "/alice/tasks/same.ics", "\"s\"" }, { "/alice/tasks/changed.ics", "\"c2\"" } });
            // A full listing that also names a member removed long ago, and one just removed.
            listing.replace("</multistatus>",
                "<response><href>/alice/tasks/old.ics</href><status>HTTP/1.1 404 Not Found</status>"
                "</response><response><href>/alice/tasks/deleted.ics</href>"
                "<status>HTTP/1.1 404 Not Found</status></response>"
                "<sync-token>fresh</sync-token></multistatus>");
            return multistatus(listing);
        });
        CalDavClient client(server, account());
        const auto changes = answer<RemoteChanges>([&](auto reply) {
            // Known: same.ics at "s", changed.ics at "c1", deleted.ics at "d". The listing keeps
            // same.ics at "s", moves changed.ics to "c2" and marks deleted.ics and old.ics 404.
            // Only changed.ics is fetched, and only deleted.ics is reported removed, since old.ics
            // was never known.
            client.fetchChanges(kList, QStringLiteral("old"),
                { { "/alice/tasks/same.ics", "\"s\"" }, { "/alice/tasks/changed.ics", "\"c1\"" },
                    { "/alice/tasks/deleted.ics", "\"d\"" } },
                reply);
        });
        QVERIFY2(changes.ok(), qPrintable(changes.error.detail));
        QCOMPARE(
            hrefsOf(changes.value.changed), QStringList { "/alice/tasks/changed.ics \"new\"" });
        QCOMPARE(changes.value.removed, QStringList { "/alice/tasks/deleted.ics" });
        QCOMPARE(changes.value.syncToken, QStringLiteral("fresh"));
    }

    void withoutSyncSupportComparesEtags()
    {
        FakeHttpTransport server;
        server.route("REPORT", "/alice/tasks/", [](const HttpRequest &request) {
            HttpResponse response;
            if (request.body.contains("sync-collection")) {
                // A 501 on sync-collection must make the client fall back to listing ETags.
                response.status = 501;
                return response;
            }
            if (request.body.contains("calendar-multiget"))
                return multigetAnswer(request);
            // The listing names the collection itself, which must not be taken as a member, and an
            // href with a percent-encoded space.
            return multistatus(etagListing({ { "/alice/tasks/", "\"list\"" },
                { "/alice/tasks/a%20b.ics", "\"ab2\"" }, { "/alice/tasks/same.ics", "\"s\"" } }));
        });
        CalDavClient client(server, account());
        const auto changes = answer<RemoteChanges>([&](auto reply) {
            // With no token, the known "a b.ics" must match the listed "a%20b.ics": it changed
            // from "ab1" to "ab2" and is fetched; same.ics is unchanged; gone.ics is absent from
            // the listing and so removed.
            client.fetchChanges(kList, {},
                { { "/alice/tasks/a b.ics", "\"ab1\"" }, { "/alice/tasks/same.ics", "\"s\"" },
                    { "/alice/tasks/gone.ics", "\"g\"" } },
                reply);
        });
        QVERIFY2(changes.ok(), qPrintable(changes.error.detail));
        QCOMPARE(hrefsOf(changes.value.changed), QStringList { "/alice/tasks/a b.ics \"new\"" });
        QCOMPARE(changes.value.removed, QStringList { "/alice/tasks/gone.ics" });
        // The ETag path yields no sync token.
        QVERIFY(changes.value.syncToken.isEmpty());
        // The multiget asks for the href in the server's encoded form, not the decoded one it was
        // matched by.
        QVERIFY(server.requests.last().body.contains("<d:href>/alice/tasks/a%20b.ics</d:href>"));
    }

    void fetchesInBatches()
    {
        FakeHttpTransport server;
        server.route("REPORT", "/alice/tasks/", &multigetAnswer);
        // The second limit, 2, acts as the batch size here: five hrefs take 2 + 2 + 1, three
        // multigets.
        CalDavClient client(server, account(), CalDavClient::Limits { 5, 2 });
        const QStringList hrefs { "/alice/tasks/1.ics", "/alice/tasks/2.ics", "/alice/tasks/3.ics",
            "/alice/tasks/4.ics", "/alice/tasks/5.ics" };
        const auto fetched = answer<QList<RemoteResource>>(
            [&](auto reply) { client.multiget(kList, hrefs, reply); });
        QCOMPARE(fetched.value.size(), 5);
        QCOMPARE(server.requests.size(), 3);
    }

    void aDestroyedClientAnswersNoMore()
    {
        // A transport that keeps the callback to answer after the client is gone.
        class LateTransport final : public HttpTransport
        {
        public:
            // Keeps the completion instead of answering, so the test can fire it after the client
            // is gone.
            void send(const HttpRequest &, Done done) override { pending = std::move(done); }
            Done pending;
        } transport;
        bool answered = false;
        {
            // The client leaves scope while its request is still pending in the transport.
            CalDavClient client(transport, account());
            client.listInfo(kList, [&](const CalDavResult<TodoList> &) { answered = true; });
        }
        HttpResponse response;
        response.status = 404;
        // Firing the stored completion after destruction must not reach the caller's callback.
        transport.pending(response);
        QVERIFY(!answered);
    }

    // Every answer counts as long here, so each is read on a worker thread: the answer comes on
    // this thread's event loop, as the inline reading gives it.
    void readsLongAnswersOffTheCallingThread_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("syncStatus");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QStringList>("removed");
        // By token, the saved report decides: only its changed member is fetched, and its removed
        // member is reported.
        QTest::newRow("by sync token") << QStringLiteral("http://radicale.org/ns/sync/abc") << 207
                                       << QStringList { "/alice/tasks/a.ics \"new\"" }
                                       << QStringList { "/alice/tasks/gone.ics" };
        // The 501 on sync-collection falls back to the ETag listing: a.ics and gone.ics are absent
        // there and so removed, and "a b.ics" changed.
        QTest::newRow("by ETags") << QString() << 501
                                  << QStringList { "/alice/tasks/a b.ics \"new\"" }
                                  << QStringList { "/alice/tasks/a.ics", "/alice/tasks/gone.ics" };
    }

    void readsLongAnswersOffTheCallingThread()
    {
        QFETCH(QString, token);
        QFETCH(int, syncStatus);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, removed);
        FakeHttpTransport server;
        server.route("REPORT", "/alice/tasks/", [syncStatus](const HttpRequest &request) {
            if (request.body.contains("calendar-multiget"))
                return multigetAnswer(request);
            if (request.body.contains("sync-collection")) {
                HttpResponse response = multistatus(fixture(QStringLiteral("sync_report.xml")));
                response.status = syncStatus;
                return response;
            }
            return multistatus(etagListing({ { "/alice/tasks/", "\"list\"" },
                { "/alice/tasks/a%20b.ics", "\"ab2\"" }, { "/alice/tasks/same.ics", "\"s\"" } }));
        });
        CalDavClient client(server, account(), CalDavClient::Limits { 5, 200, 0 });
        std::optional<CalDavResult<RemoteChanges>> changes;
        client.fetchChanges(kList, token,
            { { "/alice/tasks/a.ics", "\"e-a1\"" }, { "/alice/tasks/a b.ics", "\"ab1\"" },
                { "/alice/tasks/same.ics", "\"s\"" }, { "/alice/tasks/gone.ics", "\"g\"" } },
            [&](const CalDavResult<RemoteChanges> &result) { changes = result; });
        // Nothing has answered when fetchChanges returns, though the fake answers at once, so the
        // reading was handed to another thread.
        QVERIFY(!changes);
        // QTRY_VERIFY runs the event loop until the result is posted back, up to its default
        // timeout.
        QTRY_VERIFY(changes);
        QVERIFY2(changes->ok(), qPrintable(changes->error.detail));
        QCOMPARE(hrefsOf(changes->value.changed), changed);
        // The order of removed hrefs is not fixed, so it is sorted before comparing.
        QStringList removedHere = changes->value.removed;
        removedHere.sort();
        QCOMPARE(removedHere, removed);
    }

    void aClientDestroyedWhileReadingAnswersNothing()
    {
        FakeHttpTransport server;
        server.route("REPORT", "/alice/tasks/", &multigetAnswer);
        bool answered = false;
        {
            // With these limits the multiget is read on a worker thread, so the client is
            // destroyed while reading is still under way.
            CalDavClient client(server, account(), CalDavClient::Limits { 5, 200, 0 });
            client.multiget(kList, { "/alice/tasks/1.ics" },
                [&](const CalDavResult<QList<RemoteResource>> &) { answered = true; });
        }
        // Gives a late answer time to arrive through the event loop before checking that none did.
        QTest::qWait(50);
        QVERIFY(!answered);
    }

    void requestBodiesAskForWhatIsRead()
    {
        // A new calendar must declare VTODO among its components.
        QVERIFY(dav_requests::makeTodoCalendar(QStringLiteral("Orvella"))
                    .contains("<c:comp name=\"VTODO\"/>"));
        // An empty token still writes an empty sync-token element, which under the WebDAV sync
        // standard asks for an initial listing.
        QVERIFY(dav_requests::syncCollection({}).contains("<d:sync-token></d:sync-token>"));
        // Hrefs are XML-escaped in the body, so an ampersand becomes &amp;.
        QVERIFY(dav_requests::multiget({ QStringLiteral("/a&b.ics") }).contains("/a&amp;b.ics"));
    }
};

QTEST_GUILESS_MAIN(TestCalDavClient)
#include "tst_caldav_client.moc"
