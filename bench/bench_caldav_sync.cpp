// Sync of the to-do store with a list on Radicale, started on loopback with a temporary storage
// folder. With 10,000 to-dos on both sides: a full sync, then one with nothing changed on
// either side (by sync token), then one local edit until the server has it; and the first sync
// uploading every to-do into an empty list, at the counts in ORVELLA_BENCH_CALDAV_UPLOADS
// (comma-separated, "10000" among them for the full figure), because Radicale's storage reads
// every resource of a list for each new one and 10,000 of them take hours there.

#include "figures.h"
#include "radicale_server.h"
#include "thread_cpu.h"
#include "todo_fixtures.h"

#include "platform/clock.h"
#include "platform/network_http_transport.h"
#include "providers/todo_provider.h"
#include "storage/data_folder.h"
#include "sync/caldav_client.h"
#include "sync/remote_todo.h"
#include "sync/sync_plan.h"
#include "sync/sync_state.h"
#include "sync/sync_state_file.h"
#include "sync/todo_sync_round.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int kTodoCount = 10'000;
const QDate kToday(2025, 3, 7);

// Runs the event loop until `start` calls the function it is given.
template <typename Start> void runUntilDone(Start start)
{
    QEventLoop loop;
    bool done = false;
    start([&] {
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
}

// The longest the UI thread's event loop is held while it runs: a timer due every millisecond
// ticks late by as much, and a window would show that as its longest frame. On a machine
// shared with other work the wall-clock gap also holds the time the thread waited for a core;
// the thread's own time between two ticks does not.
class HoldProbe
{
public:
    HoldProbe()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
        m_sinceTick.start();
        m_ticks.start();
    }
    double longestMs()
    {
        tick();
        return double(m_longest) / 1e6;
    }
    double longestCpuMs()
    {
        tick();
        return m_longestCpu * 1e3;
    }

private:
    void tick()
    {
        m_longest = std::max(m_longest, m_sinceTick.nsecsElapsed());
        m_sinceTick.restart();
        m_longestCpu = std::max(m_longestCpu, m_cpuSinceTick.elapsed());
        m_cpuSinceTick.start();
    }
    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    bench::ThreadCpuTimer m_cpuSinceTick;
    qint64 m_longest = 0;
    double m_longestCpu = 0;
};

struct SyncRun
{
    double seconds = 0;
    double longestHoldMs = 0;
    double longestHoldCpuMs = 0;
    // What the UI thread itself spent, and the whole program with its network and worker
    // threads: the client's share of the time, the rest being the server's (measured without
    // the probe, whose ticks would count too).
    double uiCpuMs = 0;
    double clientCpuMs = 0;
};

double processCpuSeconds()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

enum class Watch { uiThreadCpu, longestHold };

// One machine syncing its store, on a temporary data folder, with a new list on the server, as
// the sync controller runs it: the list's tokens, the round, the state written away.
class Machine
{
public:
    Machine(bench::RadicaleServer &server, const QList<Todo> &todos)
        : m_server(server)
    {
        runUntilDone([&](auto finished) {
            m_client.discover([&, finished](const CalDavResult<Discovery> &found) {
                if (!found.ok())
                    qFatal("discovery failed: %s", qPrintable(found.error.detail));
                m_client.makeTodoList(found.value.home, QStringLiteral("Orvella"),
                    [&, finished](const CalDavResult<TodoList> &made) {
                        if (!made.ok())
                            qFatal("no list: %s", qPrintable(made.error.detail));
                        m_list = made.value.url;
                        finished();
                    });
            });
        });
        m_state.listUrl = m_list.toString(QUrl::FullyEncoded);
        m_store.addTodos(todos);
        m_store.waitForWrites();
    }

    // Puts every to-do of the store into the list as the server's own files, the text a sync
    // would send: a list that already holds them, without sending 10,000 of them one by one.
    void seedServer()
    {
        const QString path = m_list.path();
        const QString folder = m_server.folderOf(path);
        for (const Todo &todo : m_store.todos()) {
            const QString href = sync_plan::hrefFor(path, todo.id);
            QFile file(folder + href.mid(href.lastIndexOf(QLatin1Char('/'))));
            if (!file.open(QIODevice::WriteOnly)
                || file.write(remote_todo::encode(todo, {}, { QDateTime::currentDateTimeUtc() }))
                    < 0)
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        if (!m_server.verifyStorage())
            qFatal("Radicale did not take the list's resources");
    }

    SyncRun sync(Watch watch)
    {
        std::optional<HoldProbe> hold;
        if (watch == Watch::longestHold)
            hold.emplace();
        const bench::ThreadCpuTimer cpu;
        const double processCpuAtStart = processCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        runUntilDone([&](auto finished) {
            m_client.listInfo(m_list, [&, finished](const CalDavResult<TodoList> &info) {
                if (!info.ok())
                    qFatal("the list is gone: %s", qPrintable(info.error.detail));
                m_round.run(m_client, m_list, m_state, [&, finished](const CalDavError &error) {
                    if (!error.ok())
                        qFatal("the sync failed: %s", qPrintable(error.detail));
                    m_stateFile.save(m_state);
                    finished();
                });
            });
        });
        SyncRun run;
        run.seconds = double(timer.nsecsElapsed()) / 1e9;
        if (hold) {
            run.longestHoldMs = hold->longestMs();
            run.longestHoldCpuMs = hold->longestCpuMs();
        } else {
            run.uiCpuMs = cpu.elapsed() * 1e3;
            run.clientCpuMs = (processCpuSeconds() - processCpuAtStart) * 1e3;
        }
        m_stateFile.waitForWrites();
        m_store.waitForWrites();
        return run;
    }

    TodoProvider &store() { return m_store; }
    const SyncState &state() const { return m_state; }

private:
    bench::RadicaleServer &m_server;
    NetworkHttpTransport m_transport;
    CalDavClient m_client { m_transport,
        { m_server.url(), bench::RadicaleServer::userName(), bench::RadicaleServer::password() } };
    QUrl m_list;
    QTemporaryDir m_documents;
    SystemClock m_clock;
    TodoProvider m_store { m_clock, DataFolder([path = m_documents.path()] { return path; }) };
    TodoSyncRound m_round { m_store, m_clock };
    SyncState m_state;
    SyncStateFile m_stateFile { [path = m_documents.path()] { return path; } };
};

struct FullListFigures
{
    SyncRun full;
    SyncRun noop;
    SyncRun oneChange;
};

FullListFigures measureFullList()
{
    bench::RadicaleServer server;
    Machine machine(server, bench::makeRealisticTodos(kTodoCount, kToday));
    machine.seedServer();
    FullListFigures figures;
    figures.full = machine.sync(Watch::longestHold);
    if (machine.state().items.size() != kTodoCount)
        qFatal("the full sync did not take in every to-do");
    // Radicale answers the first request with a token by filling its caches: the second run
    // with nothing changed is the one a running program sees.
    machine.sync(Watch::uiThreadCpu);
    figures.noop = machine.sync(Watch::uiThreadCpu);
    Todo edited = machine.store().todos().at(kTodoCount / 2);
    edited.title += QStringLiteral("（改）");
    machine.store().updateTodo(edited);
    figures.oneChange = machine.sync(Watch::uiThreadCpu);
    return figures;
}

const FullListFigures &fullList()
{
    static const FullListFigures measured = measureFullList();
    return measured;
}

SyncRun measureUpload(int count)
{
    bench::RadicaleServer server;
    Machine machine(server, bench::makeRealisticTodos(count, kToday));
    const SyncRun run = machine.sync(Watch::longestHold);
    if (machine.state().items.size() != count)
        qFatal("the first sync did not send every to-do");
    return run;
}

QList<int> uploadCounts()
{
    const QByteArray asked = qgetenv("ORVELLA_BENCH_CALDAV_UPLOADS");
    QList<int> counts;
    for (const QByteArray &each : (asked.isEmpty() ? QByteArray("250,500") : asked).split(',')) {
        bool ok = false;
        const int count = each.trimmed().toInt(&ok);
        if (!ok || count <= 0)
            qFatal("ORVELLA_BENCH_CALDAV_UPLOADS: not a count: %s", each.constData());
        counts.append(count);
    }
    return counts;
}

std::string countName(int count)
{
    return count % 1000 == 0 ? std::to_string(count / 1000) + "k" : std::to_string(count);
}

void reportRun(benchmark::State &state, const SyncRun &run)
{
    for (auto _ : state)
        state.SetIterationTime(run.seconds);
    state.counters["longest_hold_ms"] = run.longestHoldMs;
    state.counters["longest_hold_cpu_ms"] = run.longestHoldCpuMs;
    state.counters["ui_cpu_ms"] = run.uiCpuMs;
    state.counters["client_cpu_ms"] = run.clientCpuMs;
}

void BM_CaldavFullSync(benchmark::State &state)
{
    reportRun(state, fullList().full);
}

void BM_CaldavNoopSync(benchmark::State &state)
{
    reportRun(state, fullList().noop);
}

void BM_CaldavOneChange(benchmark::State &state)
{
    reportRun(state, fullList().oneChange);
}

BENCHMARK(BM_CaldavFullSync)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_CaldavNoopSync)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CaldavOneChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::RadicaleServer::installed()) {
        std::printf("skipped: the CalDAV sync figures need Radicale (python3-radicale), which "
                    "/usr/bin/python3 cannot import\n");
        return 0;
    }
    std::map<int, SyncRun> uploads;
    for (const int count : uploadCounts()) {
        benchmark::RegisterBenchmark(("BM_CaldavFirstSync_" + countName(count)).c_str(),
            [count, &uploads](benchmark::State &state) {
                if (!uploads.count(count))
                    uploads[count] = measureUpload(count);
                reportRun(state, uploads[count]);
            })
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    return bench::runAndReport(argc, argv, [&](const bench::Timings &t) {
        bench::printFigure("caldav_full_sync_10k_s", t.at("BM_CaldavFullSync"), "s");
        bench::printFigure("caldav_sync_ui_frame_ms_10k", fullList().full.longestHoldMs, "ms");
        bench::printFigure(
            "caldav_sync_ui_frame_cpu_ms_10k", fullList().full.longestHoldCpuMs, "ms");
        bench::printFigure("caldav_noop_sync_ms_10k", t.at("BM_CaldavNoopSync") * 1e3, "ms");
        bench::printFigure("caldav_noop_sync_ui_cpu_ms_10k", fullList().noop.uiCpuMs, "ms");
        bench::printFigure("caldav_noop_sync_client_cpu_ms_10k", fullList().noop.clientCpuMs, "ms");
        bench::printFigure("caldav_one_change_ms", t.at("BM_CaldavOneChange") * 1e3, "ms");
        bench::printFigure("caldav_one_change_ui_cpu_ms", fullList().oneChange.uiCpuMs, "ms");
        bench::printFigure(
            "caldav_one_change_client_cpu_ms", fullList().oneChange.clientCpuMs, "ms");
        for (const auto &[count, run] : uploads) {
            const std::string name = countName(count);
            bench::printFigure(
                "caldav_first_sync_" + name + "_s", t.at("BM_CaldavFirstSync_" + name), "s");
            bench::printFigure("caldav_first_sync_ui_frame_ms_" + name, run.longestHoldMs, "ms");
        }
    });
}
