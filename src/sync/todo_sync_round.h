#pragma once

#include "models/local_date_time.h"
#include "sync/sync_plan.h"
#include "sync/sync_round.h"

#include <QHash>
#include <QObject>

#include <deque>
#include <future>
#include <memory>
#include <optional>

class Clock;
class TodoProvider;

// The sync of the to-do store with the chosen list: the server's changes read, decoded and
// merged with this machine's off the UI thread, applied to the store in one change that is
// not taken for a local one (and leaves nothing to undo), then this machine's changes sent
// with conditional writes. A write that finds the server's copy changed (412) reads it again,
// merges and tries once more, a bounded number of times.
//
// It also keeps, for the merge, when each to-do last changed here: the store names the to-do
// of an edit; for changes it does not name (additions, deletions, restores) the moment is
// kept for all of them.
class TodoSyncRound : public QObject, public SyncRound
{
    Q_OBJECT

public:
    struct Limits
    {
        // Writes under way at once.
        int parallelWrites = 4;
        // Tries of one write against a server copy that keeps changing.
        int writeAttempts = 3;
    };

    TodoSyncRound(TodoProvider &store, const Clock &clock, QObject *parent = nullptr);
    TodoSyncRound(
        TodoProvider &store, const Clock &clock, Limits limits, QObject *parent = nullptr);
    ~TodoSyncRound() override;

    void run(CalDavClient &client, const QUrl &list, SyncState &state, Done done) override;

Q_SIGNALS:
    // A to-do was added, changed or removed here, not by a sync.
    void localChanged();

private:
    struct Run;

    void storeChanged();
    void planned(
        std::shared_ptr<Run> run, sync_plan::Plan plan, const QMap<QString, SyncItem> &plannedFrom);
    void applyToStore(const QList<Todo> &changed, const QSet<QString> &removed);
    void pushNext(std::shared_ptr<Run> run);
    void pushOne(std::shared_ptr<Run> run, sync_plan::Push push, int attempt);
    void pushed(std::shared_ptr<Run> run, const sync_plan::Push &push, const QString &etag,
        const QByteArray &serverText);
    void refetchAndRetry(std::shared_ptr<Run> run, const sync_plan::Push &push, int attempt);
    void pushFinished(std::shared_ptr<Run> run, const CalDavError &error);
    bool stillCurrent(const Run &run) const;
    std::optional<Todo> localOf(const QString &id) const;
    LocalDateTime unattributedChangeAt(const SyncState &state) const;
    todo_vtodo::WriteContext writeContext() const;
    todo_vtodo::ReadContext readContext() const;

    TodoProvider &m_store;
    const Clock &m_clock;
    Limits m_limits;
    bool m_applying = false;
    bool m_replaced = false;
    QHash<QString, LocalDateTime> m_changedAt;
    std::optional<LocalDateTime> m_unattributedChangeAt;
    std::future<void> m_planning;
};
