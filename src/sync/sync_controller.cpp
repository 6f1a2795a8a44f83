/*
 * Drives the account and one sync at a time. signIn stores the password in the secret store and
 * discovers the calendar home and lists, and chooseList and createList fix the list in the
 * persisted SyncState. Each syncRequested from the scheduler leads to runSync, which gets the
 * password, checks the list with listInfo and hands the rest to the SyncRound. A run ends in
 * endRun on each of its paths, the round's through its done callback, and endRun saves the state
 * and reports an Outcome back to the scheduler. updateSchedule keeps the scheduler active only
 * while sync is on and both a server and a list are set.
 */
#include "sync_controller.h"

#include "platform/clock.h"
#include "platform/network_watch.h"
#include "sync/dav_address.h"
#include "sync/sync_round.h"
#include "sync/sync_state_file.h"

using sync_status::Problem;

namespace {

// Maps a problem to the scheduler's reaction. Rejected credentials and problems only the user can
// mend stop automatic runs. Every other problem falls out of the switch and is retried with
// backoff.
SyncScheduler::Outcome outcomeOf(Problem problem)
{
    switch (problem) {
    case Problem::none:
        return SyncScheduler::Outcome::ok;
    case Problem::credentialsRejected:
        return SyncScheduler::Outcome::credentialsRejected;
    case Problem::listRemoved:
    case Problem::plainHttpRefused:
    case Problem::invalidAddress:
    case Problem::noSecretStore:
        return SyncScheduler::Outcome::needsUser;
    case Problem::unreachable:
    case Problem::timedOut:
    case Problem::untrustedCertificate:
    case Problem::secretStoreFailed:
    case Problem::serverError:
    case Problem::badResponse:
    case Problem::noCalendarHome:
    case Problem::refused:
        break;
    }
    return SyncScheduler::Outcome::retryLater;
}

// A missing secret counts as rejected credentials, so runs stop until the user signs in again. A
// failed store falls through to secretStoreFailed, which outcomeOf retries.
Problem problemOf(SecretStore::Status status)
{
    switch (status) {
    case SecretStore::Status::ok:
        return Problem::none;
    case SecretStore::Status::notFound:
        return Problem::credentialsRejected;
    case SecretStore::Status::unavailable:
        return Problem::noSecretStore;
    case SecretStore::Status::failed:
        break;
    }
    return Problem::secretStoreFailed;
}

// Only a refused plain-http address keeps its own problem. Anything invalid, including a value
// past the switch, becomes invalidAddress.
Problem addressProblem(dav_address::Check check)
{
    switch (check) {
    case dav_address::Check::ok:
        return Problem::none;
    case dav_address::Check::plainHttpRefused:
        return Problem::plainHttpRefused;
    case dav_address::Check::invalid:
        break;
    }
    return Problem::invalidAddress;
}

} // namespace

SyncController::SyncController(Platform platform, QObject *parent)
    : SyncController(platform, SyncScheduler::Timing {}, parent)
{
}

// The state is loaded from the file once, here; later changes go back through saveState.
SyncController::SyncController(Platform platform, SyncScheduler::Timing timing, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_scheduler(platform.clock, timing)
    , m_state(platform.stateFile.load())
{
    // The scheduler counts itself running from this signal until endRun calls finished().
    connect(&m_scheduler, &SyncScheduler::syncRequested, this, &SyncController::runSync);
    // Without a network watch, a failed run waits for its backoff timer.
    if (m_platform.network)
        connect(m_platform.network, &NetworkWatch::cameOnline, &m_scheduler,
            &SyncScheduler::networkCameBack);
    // Activates the scheduler from the loaded state; nothing is due until start().
    updateSchedule();
}

SyncController::~SyncController() = default;

// The password's key is built from the user name, host and port. When the URL names no port, the
// scheme's default is used (80 for http, 443 otherwise), so an address typed with or without its
// default port finds the same secret.
QString SyncController::secretKey() const
{
    const QUrl server(m_state.serverUrl);
    return QStringLiteral("caldav:%1@%2:%3")
        .arg(m_state.userName, server.host())
        .arg(server.port(server.scheme() == QLatin1String("http") ? 80 : 443));
}

// A fresh client for the current account. Without a password in memory it carries an empty one.
std::unique_ptr<CalDavClient> SyncController::makeClient() const
{
    return std::make_unique<CalDavClient>(m_platform.transport,
        CalDavAccount {
            QUrl(m_state.serverUrl), m_state.userName, m_password.value_or(QString()) });
}

void SyncController::start()
{
    // Recomputes activity first, so start() schedules a run only when sync is on and set up.
    updateSchedule();
    m_scheduler.start();
}

void SyncController::signIn(
    const QString &serverAddress, const QString &userName, const QString &password)
{
    // A run under way keeps its client until it answers, which the transport's timeout bounds.
    if (m_activity != Activity::idle)
        return;
    // The typed address is normalised first. A bad one ends sign-in before anything is stored or
    // forgotten.
    const QUrl server = dav_address::fromTyped(serverAddress);
    if (const Problem problem = addressProblem(dav_address::check(server));
        problem != Problem::none) {
        setProblem(problem);
        return;
    }
    // The encoded form is compared with the saved one. A different server or user calls forgetList
    // and clears the chosen list's URL and name.
    if (server.toString(QUrl::FullyEncoded) != m_state.serverUrl || userName != m_state.userName) {
        m_state.forgetList();
        m_state.listUrl.clear();
        m_state.listName.clear();
    }
    m_state.serverUrl = server.toString(QUrl::FullyEncoded);
    m_state.userName = userName;
    saveState();
    // The old discovery no longer applies: isSignedIn() is false and lists() is empty until
    // discover answers.
    m_home.clear();
    m_lists.clear();
    Q_EMIT listsChanged();
    // Clears a stop left by rejected credentials and the failure count, so the new password gets
    // automatic runs.
    m_scheduler.settingsChanged();
    setActivity(Activity::signingIn);
    // The password is held in memory only once the store has accepted it. On failure it is
    // dropped, the problem is shown and sign-in ends without discovery.
    m_platform.secrets.write(
        secretKey(), password, [this, password](const SecretStore::Result &stored) {
            if (stored.status != SecretStore::Status::ok) {
                m_password.reset();
                setProblem(problemOf(stored.status));
                setActivity(Activity::idle);
                return;
            }
            m_password = password;
            // The member keeps the new client alive until its answer arrives.
            m_client = makeClient();
            m_client->discover([this](const CalDavResult<Discovery> &found) {
                // The shown problem is replaced by what discovery reported, whether it succeeded
                // or not.
                setProblem(sync_status::fromError(found.error, false));
                if (found.ok()) {
                    m_home = found.value.home;
                    m_lists = found.value.lists;
                    Q_EMIT listsChanged();
                }
                setActivity(Activity::idle);
                updateSchedule();
            });
        });
}

void SyncController::chooseList(const QUrl &list)
{
    // Only a URL among the discovered lists can be chosen; any other is ignored.
    const auto chosen = std::find_if(
        m_lists.cbegin(), m_lists.cend(), [&](const TodoList &each) { return each.url == list; });
    if (chosen == m_lists.cend())
        return;
    // Choosing the same list again keeps its sync records; a different list forgets them before
    // its URL is stored.
    if (chosen->url.toString(QUrl::FullyEncoded) != m_state.listUrl)
        m_state.forgetList();
    m_state.listUrl = chosen->url.toString(QUrl::FullyEncoded);
    m_state.listName = chosen->name;
    saveState();
    // Clears the shown problem, resets the scheduler's failures and stop, and runs soon if sync is
    // enabled.
    setProblem(Problem::none);
    m_scheduler.settingsChanged();
    updateSchedule();
    m_scheduler.start();
}

void SyncController::createList(const QString &name)
{
    // Needs a calendar home from sign-in and no request pending.
    if (!m_home.isValid() || m_activity != Activity::idle)
        return;
    // Marked as signing in, so signIn and a second createList are ignored until the server
    // answers.
    setActivity(Activity::signingIn);
    m_client = makeClient();
    m_client->makeTodoList(m_home, name, [this](const CalDavResult<TodoList> &made) {
        setProblem(sync_status::fromError(made.error, false));
        setActivity(Activity::idle);
        if (!made.ok())
            return;
        m_lists.append(made.value);
        Q_EMIT listsChanged();
        // The new list joins m_lists before chooseList, which looks it up there and would
        // otherwise ignore it.
        chooseList(made.value.url);
    });
}

void SyncController::setEnabled(bool enabled)
{
    // An unchanged setting neither saves nor reschedules.
    if (m_state.enabled == enabled)
        return;
    m_state.enabled = enabled;
    saveState();
    // Turning off only deactivates the scheduler, which clears what is due. Turning on also clears
    // a stop and the failures, and schedules a run.
    updateSchedule();
    if (enabled) {
        m_scheduler.settingsChanged();
        m_scheduler.start();
    }
}

void SyncController::syncNow()
{
    m_scheduler.syncNow();
}

void SyncController::updateSchedule()
{
    // Active needs all three: enabled, a server and a chosen list.
    m_scheduler.setActive(
        m_state.enabled && !m_state.serverUrl.isEmpty() && !m_state.listUrl.isEmpty());
}

void SyncController::withPassword(std::function<void()> then)
{
    // A password already in memory is used without asking the store.
    if (m_password)
        return then();
    // A failed read ends the run; a missing secret ends it as rejected credentials.
    m_platform.secrets.read(secretKey(), [this, then](const SecretStore::Result &read) {
        if (read.status != SecretStore::Status::ok)
            return endRun(problemOf(read.status));
        m_password = read.secret;
        then();
    });
}

void SyncController::runSync()
{
    // Set before the password is read, so signIn is ignored from here until endRun.
    setActivity(Activity::syncing);
    withPassword([this] {
        // Each run gets a new client, replacing the one from sign-in or the previous run.
        m_client = makeClient();
        const QUrl list(m_state.listUrl);
        // listInfo checks that the account and the list still answer before the round moves
        // anything. Its error is mapped with true, as part of a run.
        m_client->listInfo(list, [this, list](const CalDavResult<TodoList> &info) {
            if (!info.ok())
                return endRun(sync_status::fromError(info.error, true));
            // Without a round, the successful check is the whole run.
            if (!m_round)
                return endRun(Problem::none);
            // The round works on m_state directly; endRun saves whatever it changed.
            m_round->run(*m_client, list, m_state,
                [this](const CalDavError &error) { endRun(sync_status::fromError(error, true)); });
        });
    });
}

void SyncController::endRun(Problem problem)
{
    // Only a run without a problem advances lastSyncedAt.
    if (problem == Problem::none)
        m_state.lastSyncedAt = m_platform.clock.now();
    // The secret store's answer, not the server's, may be what failed: ask it again next time.
    if (problem == Problem::credentialsRejected)
        m_password.reset();
    // Saved on every ending, failed ones too, so the progress a round made in the state is kept.
    saveState();
    setProblem(problem);
    setActivity(Activity::idle);
    // The scheduler learns the outcome last, after state, problem and activity are in place.
    m_scheduler.finished(outcomeOf(problem));
}

void SyncController::setActivity(Activity activity)
{
    // activityChanged is emitted only on a real change.
    if (m_activity == activity)
        return;
    m_activity = activity;
    Q_EMIT activityChanged();
}

void SyncController::setProblem(Problem problem)
{
    // stateChanged fires even when the problem is the same.
    m_problem = problem;
    Q_EMIT stateChanged();
}

void SyncController::saveState()
{
    m_platform.stateFile.save(m_state);
    Q_EMIT stateChanged();
}
