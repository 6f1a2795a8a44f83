// One sync of a to-do store with a list on a calendar server, as the program runs it, for the
// live sync tests: the store is read from DOCUMENTS (its data folder inside), the sync state
// from STATE_FOLDER; after the sync both are written back and one line of JSON says how it
// ended. The account comes from ORVELLA_CALDAV_URL, _USER and _PASSWORD; ORVELLA_HTTP_IDLE_MS
// shortens how long a silent server is waited for.
//
// usage: caldav_sync_driver DOCUMENTS STATE_FOLDER LIST_URL
#include "platform/clock.h"
#include "platform/network_http_transport.h"
#include "providers/todo_provider.h"
#include "sync/caldav_client.h"
#include "sync/sync_state_file.h"
#include "sync/todo_sync_round.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: caldav_sync_driver DOCUMENTS STATE_FOLDER LIST_URL\n", stderr);
        return 2;
    }
    const QString documents = arguments.at(1);
    const QString stateFolder = arguments.at(2);
    const QString listUrl = arguments.at(3);

    SystemClock clock;
    TodoProvider store(clock, DataFolder([documents] { return documents; }));
    store.loadTodos();
    SyncStateFile stateFile([stateFolder] { return stateFolder; });
    SyncState state = stateFile.load();
    if (state.listUrl != listUrl) {
        state.forgetList();
        state.listUrl = listUrl;
    }

    NetworkHttpTransport::Limits limits;
    if (const int idle = env("ORVELLA_HTTP_IDLE_MS").toInt(); idle > 0)
        limits.idleTimeoutMs = idle;
    NetworkHttpTransport transport(limits);
    CalDavClient client(transport,
        { QUrl(env("ORVELLA_CALDAV_URL")), env("ORVELLA_CALDAV_USER"),
            env("ORVELLA_CALDAV_PASSWORD") });
    TodoSyncRound round(store, clock);

    int exitCode = 0;
    QTimer::singleShot(0, &app, [&] {
        round.run(client, QUrl(listUrl), state, [&](const CalDavError &error) {
            if (error.ok())
                state.lastSyncedAt = clock.now();
            stateFile.save(state);
            stateFile.waitForWrites();
            store.waitForWrites();
            QJsonObject result { { "error", int(error.kind) }, { "status", error.status },
                { "detail", error.detail }, { "leftOut", state.leftOutTodos() } };
            std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
            exitCode = error.ok() ? 0 : 1;
            app.quit();
        });
    });
    app.exec();
    return exitCode;
}
