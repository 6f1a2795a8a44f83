#include "fake_clock.h"
#include "fake_sync.h"
#include "sync/sync_controller.h"
#include "sync/sync_state_file.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/caldav/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

const QString kPassword = QStringLiteral("pa55-word-秘密");
const QString kList = QStringLiteral("https://dav.example.com/alice/tasks%20list/");

HttpResponse answer(int status, const QByteArray &body = {})
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

// A server with Alice's home (two to-do lists) behind /.well-known/caldav.
void serveAlice(FakeHttpTransport &server)
{
    server.route("PROPFIND", "/.well-known/caldav", 207, fixture(QStringLiteral("principal.xml")));
    server.route("PROPFIND", "/alice/", [](const HttpRequest &request) {
        return answer(207,
            fixture(headerOf(request, "Depth") == "0" ? QStringLiteral("home_set.xml")
                                                      : QStringLiteral("home_listing.xml")));
    });
    server.route("PROPFIND", "/alice/tasks list/", [](const HttpRequest &) {
        return answer(207,
            "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><response>"
            "<href>/alice/tasks%20list/</href><propstat><prop><resourcetype><collection/>"
            "<C:calendar/></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat>"
            "</response></multistatus>");
    });
}

} // namespace

class TestSyncController : public QObject
{
    Q_OBJECT

private:
    struct Rig
    {
        QTemporaryDir folder;
        FakeClock clock { LocalDateTime(2025, 3, 7, 10, 32) };
        FakeHttpTransport server;
        FakeSecretStore secrets;
        SyncStateFile stateFile { [this] { return folder.path(); } };
        std::unique_ptr<SyncController> sync;

        SyncController &make()
        {
            sync = std::make_unique<SyncController>(
                SyncController::Platform { clock, server, secrets, stateFile });
            return *sync;
        }
        QByteArray stateText()
        {
            stateFile.waitForWrites();
            QFile file(stateFile.path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        // Signs in, picks the first list and turns sync on; the first sync has run.
        void setUp()
        {
            serveAlice(server);
            SyncController &controller = make();
            controller.signIn(
                QStringLiteral("dav.example.com"), QStringLiteral("alice"), kPassword);
            controller.setEnabled(true);
            controller.chooseList(controller.lists().first().url);
            controller.scheduler().poll();
        }
    };

private Q_SLOTS:
    void signingInKeepsThePasswordInTheSecretStoreOnly()
    {
        Rig rig;
        serveAlice(rig.server);
        SyncController &sync = rig.make();
        sync.signIn(QStringLiteral("dav.example.com"), QStringLiteral("alice"), kPassword);
        QCOMPARE(sync.problem(), sync_status::Problem::none);
        QCOMPARE(sync.lists().size(), 2);
        QCOMPARE(rig.secrets.secrets.values(), QStringList { kPassword });
        const QByteArray state = rig.stateText();
        QVERIFY(state.contains("https://dav.example.com/"));
        QVERIFY(!state.contains(kPassword.toUtf8()));
        QVERIFY(!state.contains(kPassword.toUtf8().toBase64()));
    }

    void refusesBeforeSendingAnything_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("secretStore");
        QTest::addColumn<sync_status::Problem>("problem");
        QTest::newRow("plain http to another machine")
            << "http://dav.example.com" << true << sync_status::Problem::plainHttpRefused;
        QTest::newRow("no secret store: no plain-text fallback")
            << "https://dav.example.com" << false << sync_status::Problem::noSecretStore;
        QTest::newRow("credentials in the address")
            << "https://alice:pw@dav.example.com" << true << sync_status::Problem::invalidAddress;
    }

    void refusesBeforeSendingAnything()
    {
        QFETCH(QString, address);
        QFETCH(bool, secretStore);
        QFETCH(sync_status::Problem, problem);
        Rig rig;
        rig.secrets.available = secretStore;
        SyncController &sync = rig.make();
        sync.signIn(address, QStringLiteral("alice"), kPassword);
        QCOMPARE(sync.problem(), problem);
        QVERIFY(rig.server.requests.isEmpty());
        QVERIFY(!rig.stateText().contains(kPassword.toUtf8()));
    }

    void aSyncChecksTheListAndNotesTheTime()
    {
        Rig rig;
        rig.setUp();
        SyncController &sync = *rig.sync;
        QCOMPARE(sync.state().listUrl, kList);
        QCOMPARE(sync.problem(), sync_status::Problem::none);
        QCOMPARE(sync.state().lastSyncedAt, std::optional(rig.clock.now()));
        QCOMPARE(sync.activity(), SyncController::Activity::idle);
    }

    void theStateSurvivesARestartWithoutThePassword()
    {
        Rig rig;
        rig.setUp();
        rig.sync.reset();
        rig.server.requests.clear();
        SyncController &again = rig.make();
        QVERIFY(again.state().enabled);
        QCOMPARE(again.state().listUrl, kList);
        again.start();
        rig.clock.advanceSecs(1);
        again.scheduler().poll();
        QCOMPARE(again.problem(), sync_status::Problem::none);
        // The password came back from the secret store, and went to the server only.
        QCOMPARE(headerOf(rig.server.requests.first(), "Authorization"),
            "Basic " + (QStringLiteral("alice:") + kPassword).toUtf8().toBase64());
    }

    void problemsDuringASync_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<sync_status::Problem>("problem");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("401: stops until the password changes")
            << 401 << sync_status::Problem::credentialsRejected << true;
        QTest::newRow("404: the list was removed")
            << 404 << sync_status::Problem::listRemoved << true;
        QTest::newRow("500: tried again later")
            << 500 << sync_status::Problem::serverError << false;
    }

    void problemsDuringASync()
    {
        QFETCH(int, status);
        QFETCH(sync_status::Problem, problem);
        QFETCH(bool, stopped);
        Rig rig;
        // The list answers with `status` from now on.
        FakeHttpTransport &server = rig.server;
        server.route("PROPFIND", "/alice/tasks list/", status);
        serveAlice(server);
        SyncController &sync = rig.make();
        sync.signIn(QStringLiteral("dav.example.com"), QStringLiteral("alice"), kPassword);
        sync.setEnabled(true);
        sync.chooseList(sync.lists().first().url);
        sync.scheduler().poll();
        QCOMPARE(sync.problem(), problem);
        QCOMPARE(sync.scheduler().isStopped(), stopped);
        QCOMPARE(sync.state().lastSyncedAt, std::nullopt);
        if (stopped) {
            const qsizetype sent = server.requests.size();
            sync.localChanged();
            rig.clock.advanceSecs(3600);
            sync.scheduler().poll();
            QCOMPARE(server.requests.size(), sent);
            // Signing in again (a new password) lets the runs go on.
            sync.signIn(QStringLiteral("dav.example.com"), QStringLiteral("alice"), kPassword);
            QVERIFY(!sync.scheduler().isStopped());
        }
    }

    void makesAListForTheUser()
    {
        Rig rig;
        serveAlice(rig.server);
        rig.server.route("MKCALENDAR", QStringLiteral("/alice/*"), 201);
        SyncController &sync = rig.make();
        sync.signIn(QStringLiteral("dav.example.com"), QStringLiteral("alice"), kPassword);
        sync.createList(QStringLiteral("Orvella"));
        const auto &requests = rig.server.requests;
        const auto mkcalendar = std::find_if(requests.cbegin(), requests.cend(),
            [](const HttpRequest &request) { return request.verb == "MKCALENDAR"; });
        QVERIFY(mkcalendar != requests.cend());
        const HttpRequest &made = *mkcalendar;
        QVERIFY(made.url.path().startsWith(QLatin1String("/alice/orvella-")));
        QVERIFY(made.body.contains("<d:displayname>Orvella</d:displayname>"));
        QCOMPARE(sync.lists().size(), 3);
        QCOMPARE(sync.state().listName, QStringLiteral("Orvella"));
        QCOMPARE(sync.state().listUrl, made.url.toString(QUrl::FullyEncoded));
    }
};

QTEST_GUILESS_MAIN(TestSyncController)
#include "tst_sync_controller.moc"
