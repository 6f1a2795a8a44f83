#pragma once

#include "platform/secret_store.h"
#include "sync/caldav_client.h"
#include "sync/sync_scheduler.h"
#include "sync/sync_state.h"
#include "sync/sync_status.h"

#include <QObject>

#include <memory>
#include <optional>

class Clock;
class HttpTransport;
class NetworkWatch;
class SyncRound;
class SyncStateFile;

// The sync with a calendar server as a store: the account and the chosen list, the lists found
// at sign-in, what is happening now and what went wrong last. It signs in, lists and makes
// lists, and runs each sync the scheduler asks for. The password is read from and written to
// the secret store only; it is held in memory for the run and never written anywhere else.
class SyncController : public QObject
{
    Q_OBJECT

public:
    using Activity = sync_status::Activity;

    struct Platform
    {
        const Clock &clock;
        HttpTransport &transport;
        SecretStore &secrets;
        SyncStateFile &stateFile;
        // Optional: without it a failed sync waits for its retry.
        NetworkWatch *network = nullptr;
    };

    explicit SyncController(Platform platform, QObject *parent = nullptr);
    SyncController(Platform platform, SyncScheduler::Timing timing, QObject *parent = nullptr);
    ~SyncController() override;

    // The part of a sync that moves to-dos; without one, a sync checks the account and the list.
    void setRound(SyncRound *round) { m_round = round; }

    const SyncState &state() const { return m_state; }
    Activity activity() const { return m_activity; }
    sync_status::Problem problem() const { return m_problem; }
    // The lists found by the last sign-in; empty until then.
    const QList<TodoList> &lists() const { return m_lists; }
    bool isSignedIn() const { return m_home.isValid(); }
    SyncScheduler &scheduler() { return m_scheduler; }

    // Checks the address, keeps the password in the secret store, discovers the account's
    // lists. A new server or user forgets what was synced with the old one. Ignored while a
    // sign-in or a sync is under way.
    void signIn(const QString &serverAddress, const QString &userName, const QString &password);
    // Picks one of lists() to sync with.
    void chooseList(const QUrl &list);
    // Makes a list named "Orvella" on the server and picks it.
    void createList(const QString &name);
    // Off keeps every to-do on both sides; it only stops the runs.
    void setEnabled(bool enabled);
    void syncNow();
    // Call once the stores are loaded: schedules the first sync when sync is on.
    void start();
    // A to-do was added, changed or removed here.
    void localChanged() { m_scheduler.localChanged(); }

Q_SIGNALS:
    void stateChanged();
    void activityChanged();
    void listsChanged();

private:
    void runSync();
    void endRun(sync_status::Problem problem);
    // Runs `then` once the password is known; ends the run when the secret store has none.
    void withPassword(std::function<void()> then);
    void setActivity(Activity activity);
    void setProblem(sync_status::Problem problem);
    void saveState();
    void updateSchedule();
    std::unique_ptr<CalDavClient> makeClient() const;
    QString secretKey() const;

    Platform m_platform;
    SyncScheduler m_scheduler;
    SyncRound *m_round = nullptr;
    SyncState m_state;
    std::optional<QString> m_password;
    Activity m_activity = Activity::idle;
    sync_status::Problem m_problem = sync_status::Problem::none;
    QList<TodoList> m_lists;
    QUrl m_home;
    std::unique_ptr<CalDavClient> m_client;
};
