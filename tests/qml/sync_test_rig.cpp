#include "sync_test_rig.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ORVELLA_TEST_DATA "/caldav/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

HttpResponse answer(int status, const QByteArray &body = {})
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

} // namespace

SyncTestRig::SyncTestRig(FakeClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_stateFile([this] { return m_folder.path(); })
    , m_sync(std::make_unique<SyncController>(
          SyncController::Platform { m_clock, m_server, m_secrets, m_stateFile }))
    , m_view(std::make_unique<SyncSettingsView>(*m_sync, m_clock))
{
    serve();
    SyncSettingsView::use(m_view.get());
}

SyncTestRig::~SyncTestRig()
{
    SyncSettingsView::use(nullptr);
}

void SyncTestRig::answerListWith(int status)
{
    m_listStatus = status;
}

QString SyncTestRig::stateFileText()
{
    m_stateFile.waitForWrites();
    QFile file(m_stateFile.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void SyncTestRig::serve()
{
    m_server.route(
        "PROPFIND", "/.well-known/caldav", 207, fixture(QStringLiteral("principal.xml")));
    m_server.route("PROPFIND", "/alice/", [](const HttpRequest &request) {
        return answer(207,
            fixture(headerOf(request, "Depth") == "0" ? QStringLiteral("home_set.xml")
                                                      : QStringLiteral("home_listing.xml")));
    });
    m_server.route("MKCALENDAR", QStringLiteral("/alice/*"), 201);
    m_server.route("PROPFIND", QStringLiteral("/alice/*"), [this](const HttpRequest &request) {
        if (m_listStatus != 207)
            return answer(m_listStatus);
        const QByteArray href = request.url.path(QUrl::FullyEncoded).toUtf8();
        return answer(207,
            "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><response>"
            "<href>"
                + href
                + "</href><propstat><prop><resourcetype><collection/><C:calendar/>"
                  "</resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat>"
                  "</response></multistatus>");
    });
}
