/*
 * Runs one sync round of the to-do store against a CalDAV list. run() fetches the server's
 * changes, given every href and etag held here, then plans the merge on a worker thread with
 * std::async and posts the plan back to this object's thread with a queued call to planned().
 * planned() applies store changes under m_applying, so the store's signals are not taken for local
 * edits, updates the SyncState items and queues writes. pushNext, pushOne, pushed, refetchAndRetry
 * and pushFinished run the writes, at most parallelWrites at once, and the round ends by calling
 * done. Between rounds, the constructor's handlers record when to-dos changed here, and run()
 * moves those moments into the state.
 */
#include "todo_sync_round.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "storage/background_thread.h"
#include "sync/dav_address.h"
#include "sync/remote_todo.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSync, "orvella.sync")

// The to-dos left out are named in the log, a few at a time: a list full of them says so once.
constexpr int kSkippedLogged = 5;

// Logs the first kSkippedLogged skipped to-dos by uid and detail, then one count line for the
// rest. For example, 8 skipped give 5 lines and then "Left out 3 more to-dos"; 5 or fewer give no
// count line.
void logSkipped(const QList<todo_vtodo::Skipped> &skipped)
{
    for (qsizetype at = 0; at < std::min<qsizetype>(skipped.size(), kSkippedLogged); ++at)
        qCInfo(lcSync) << "Left out a to-do of the server:" << skipped.at(at).uid
                       << skipped.at(at).detail;
    if (skipped.size() > kSkippedLogged)
        qCInfo(lcSync) << "Left out" << skipped.size() - kSkippedLogged << "more to-dos";
}

} // namespace

// State of one round, held through a shared_ptr that every fetch, planning and write callback
// copies, so it lives until the last of them returns.
struct TodoSyncRound::Run
{
    CalDavClient *client = nullptr;
    QUrl list;
    // state.listUrl as it was when the round began; stillCurrent compares against it.
    QString listUrl;
    // The caller's SyncState, written through by every step of the round.
    SyncState *state = nullptr;
    // pushNext clears it with std::exchange as it calls it, so a done reached there runs once.
    Done done;
    // Writes waiting for a free slot, in the order planned() queued them.
    std::deque<sync_plan::Push> queue;
    // Writes started and not yet passed through pushFinished; a retried write keeps its slot.
    int inFlight = 0;
    // The first failed write's error. Once it is set, pushNext starts no more writes, and done
    // receives it.
    CalDavError error;
};

// Uses the default Limits: 4 writes at once and 3 tries per write.
TodoSyncRound::TodoSyncRound(TodoProvider &store, const Clock &clock, QObject *parent)
    : TodoSyncRound(store, clock, Limits {}, parent)
{
}

TodoSyncRound::TodoSyncRound(
    TodoProvider &store, const Clock &clock, Limits limits, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_limits(limits)
{
    // An edit the store names records the clock's moment against that to-do's id. m_replaced tells
    // storeChanged not to stamp it also as an unattributed change.
    connect(&m_store, &TodoProvider::todoReplaced, this, [this](int index) {
        // Changes made by applyToStore come from the sync itself, not from an edit here.
        if (m_applying)
            return;
        // A later edit of the same to-do overwrites its entry, so only the latest moment is kept
        // per id.
        m_changedAt.insert(m_store.todos().at(index).id, m_clock.now());
        m_replaced = true;
    });
    connect(&m_store, &TodoProvider::todosChanged, this, &TodoSyncRound::storeChanged);
}

TodoSyncRound::~TodoSyncRound()
{
    // Waits for a planning task still running, since that task posts its result back to this
    // object.
    if (m_planning.valid())
        m_planning.wait();
}

void TodoSyncRound::storeChanged()
{
    if (m_applying)
        return;
    if (!m_replaced)
        m_unattributedChangeAt = m_clock.now();
    // Cleared so that the next change is judged on its own.
    m_replaced = false;
    Q_EMIT localChanged();
}

todo_vtodo::WriteContext TodoSyncRound::writeContext() const
{
    // The clock's current moment in UTC, which becomes the DTSTAMP of the components written.
    return { m_clock.now().toQDateTime().toUTC() };
}

todo_vtodo::ReadContext TodoSyncRound::readContext() const
{
    return { m_clock.now() };
}

LocalDateTime TodoSyncRound::unattributedChangeAt(const SyncState &state) const
{
    // Falls back in order: the last unattributed change here, then the state's last sync, then
    // now.
    return m_unattributedChangeAt.value_or(state.lastSyncedAt.value_or(m_clock.now()));
}

std::optional<Todo> TodoSyncRound::localOf(const QString &id) const
{
    const Todo *todo = m_store.find(id);
    // Returns a copy, so comparisons with a plan's record do not depend on the store's pointer
    // staying valid.
    return todo ? std::optional<Todo>(*todo) : std::nullopt;
}

bool TodoSyncRound::stillCurrent(const Run &run) const
{
    // A round stops touching the state once that state points at another list than it did when the
    // round began.
    return run.state->listUrl == run.listUrl;
}

void TodoSyncRound::applyToStore(const QList<Todo> &changed, const QSet<QString> &removed)
{
    m_applying = true;
    m_store.applySynced(changed, removed);
    m_applying = false;
}

void TodoSyncRound::run(CalDavClient &client, const QUrl &list, SyncState &state, Done done)
{
    auto run = std::make_shared<Run>();
    run->client = &client;
    run->list = list;
    run->listUrl = state.listUrl;
    run->state = &state;
    run->done = std::move(done);

    // Pending change moments go into the state's items before planning, so the plan sees them.
    // operator[] makes an item for an id that has none yet; clearing ensures each moment moves
    // once.
    for (auto it = m_changedAt.cbegin(); it != m_changedAt.cend(); ++it)
        state.items[it.key()].localChangedAt = it.value();
    m_changedAt.clear();

    // Each href held here, with the etag it was last seen at: items already on the server, and
    // resources left out before.
    QHash<QString, QString> known;
    for (const SyncItem &item : std::as_const(state.items)) {
        if (!item.href.isEmpty())
            known.insert(item.href, item.etag);
    }
    for (auto it = state.leftOut.cbegin(); it != state.leftOut.cend(); ++it)
        known.insert(it.key(), it->etag);

    client.fetchChanges(list, state.syncToken, known, [this, run](const auto &fetched) {
        // The state now points at another list: the round ends with no error and plans nothing.
        if (!stillCurrent(*run))
            return run->done({});
        if (!fetched.ok())
            return run->done(fetched.error);
        // The list's path key gets a trailing '/' when it lacks one, for example "…/work" becomes
        // "…/work/".
        QString listPath = dav_address::pathKey(run->list);
        if (!listPath.endsWith(QLatin1Char('/')))
            listPath += QLatin1Char('/');
        auto input = std::make_shared<sync_plan::Input>(sync_plan::Input { m_store.todos(),
            run->state->items, run->state->leftOut, fetched.value, listPath,
            unattributedChangeAt(*run->state), readContext(), writeContext() });
        // The store's revision and a copy of the items are taken now, so that on return planned()
        // can tell whether either changed during planning.
        const quint64 revision = m_store.todosRevision();
        const QMap<QString, SyncItem> plannedFrom = run->state->items;
        m_planning = std::async(std::launch::async, [this, run, input, revision, plannedFrom] {
            yieldToInteractiveThreads();
            // Shared so that the queued call on this object's thread reads the plan the worker
            // filled in.
            auto plan = std::make_shared<std::optional<sync_plan::Plan>>();
            // An exception while planning leaves the plan empty, and the round then ends with
            // badResponse.
            try {
                *plan = sync_plan::make(*input);
            } catch (const std::exception &error) {
                qCWarning(lcSync) << "Could not plan the sync:" << error.what();
            }
            // With this object as context and a queued connection, the result is handled on this
            // object's thread, through its event loop.
            QMetaObject::invokeMethod(
                this,
                [this, run, plan, revision, plannedFrom] {
                    // No plan: the round ends with a badResponse error and status 0.
                    if (!*plan)
                        return run->done({ CalDavError::Kind::badResponse, 0, {} });
                    // Nothing changed in the store while the plan was made: every record it was
                    // made from is still the store's.
                    if (m_store.todosRevision() == revision)
                        (*plan)->madeFrom.clear();
                    // When madeFrom has been cleared, planned() treats no outcome as stale.
                    planned(run, std::move(**plan), plannedFrom);
                },
                Qt::QueuedConnection);
        });
    });
}

void TodoSyncRound::planned(
    std::shared_ptr<Run> run, sync_plan::Plan plan, const QMap<QString, SyncItem> &plannedFrom)
{
    // Another list was chosen during planning, so the plan is dropped unused.
    if (!stillCurrent(*run))
        return run->done({});
    SyncState &state = *run->state;
    // Every outcome is carried out and the items are still those planned from: the plan's
    // whole set replaces them, instead of thousands of inserts on this thread.
    const bool wholeItems = plan.madeFrom.isEmpty() && state.items.isSharedWith(plannedFrom);
    if (wholeItems)
        state.items = std::move(plan.items);
    bool stale = false;
    QList<Todo> changed;
    QSet<QString> removed;
    for (auto it = plan.outcomes.cbegin(); it != plan.outcomes.cend(); ++it) {
        const QString &id = it.key();
        // An outcome is stale when the store's current record of that id differs from the one it
        // was planned from. Its store change, item and write are all skipped.
        if (const auto madeFrom = plan.madeFrom.constFind(id);
            madeFrom != plan.madeFrom.cend() && localOf(id) != *madeFrom) {
            // Changed here meanwhile: the next sync, which that change asks for, takes it.
            stale = true;
            continue;
        }
        const sync_plan::Outcome &outcome = it.value();
        // A set outer optional means the store changes. An inner to-do replaces the record; an
        // empty inner value removes the id.
        if (outcome.store) {
            if (*outcome.store)
                changed.append(**outcome.store);
            else
                removed.insert(id);
        }
        // When the whole set was not swapped in, each outcome inserts or removes its own item.
        if (!wholeItems) {
            if (outcome.item)
                state.items.insert(id, *outcome.item);
            else
                state.items.remove(id);
        }
        if (outcome.push)
            run->queue.push_back(*outcome.push);
    }
    // Every store change of the round is applied in one call.
    applyToStore(changed, removed);
    state.leftOut = plan.leftOut;
    // The server's changes to a to-do left to the next sync come again only from the old token.
    if (!stale)
        state.syncToken = plan.syncToken;
    logSkipped(plan.skipped);
    // Writes begin only after the store and state are updated; with nothing queued, this call ends
    // the round.
    pushNext(run);
}

void TodoSyncRound::pushNext(std::shared_ptr<Run> run)
{
    // Starts writes while no error has been seen, a slot is free and work is queued. For example,
    // with 10 queued and parallelWrites 4, 4 start, and each one that finishes starts the next.
    while (run->error.ok() && run->inFlight < m_limits.parallelWrites && !run->queue.empty()) {
        sync_plan::Push push = std::move(run->queue.front());
        run->queue.pop_front();
        ++run->inFlight;
        pushOne(run, std::move(push), 1);
    }
    // pushFinished can run synchronously inside the loop above, for a deletion with no etag, so a
    // nested call may get here first. The exchange keeps done from running twice.
    if (run->inFlight == 0 && run->done) {
        const Done done = std::exchange(run->done, nullptr);
        done(run->error);
    }
}

void TodoSyncRound::pushFinished(std::shared_ptr<Run> run, const CalDavError &error)
{
    --run->inFlight;
    // Only the first error is kept; later failures still free their slot.
    if (!error.ok() && run->error.ok())
        run->error = error;
    pushNext(run);
}

void TodoSyncRound::pushOne(std::shared_ptr<Run> run, sync_plan::Push push, int attempt)
{
    // A 412 or 404 means the server's copy is not the one the write was conditioned on. The write
    // then re-reads, merges and tries again instead of failing.
    const auto conflict = [](const CalDavError &error) {
        return error.kind == CalDavError::Kind::preconditionFailed
            || error.kind == CalDavError::Kind::notFound;
    };
    // A push without a to-do is a deletion.
    if (!push.todo) {
        if (!push.ifMatch || push.ifMatch->isEmpty()) {
            // No version of it is known to delete over: it is forgotten, the server's copy kept.
            run->state->items.remove(push.id);
            return pushFinished(run, {});
        }
        // Deletes only the version with the known etag.
        return run->client->remove(push.href, *push.ifMatch,
            [this, run, push, attempt, conflict](const CalDavResult<bool> &removed) {
                // The item is forgotten only when the delete succeeded and the state still belongs
                // to this round's list.
                if (removed.ok() && stillCurrent(*run))
                    run->state->items.remove(push.id);
                if (conflict(removed.error))
                    return refetchAndRetry(run, push, attempt);
                pushFinished(run, removed.error);
            });
    }
    run->client->put(push.href, push.text, push.ifMatch,
        [this, run, push, attempt, conflict](const CalDavResult<QString> &put) {
            if (conflict(put.error))
                return refetchAndRetry(run, push, attempt);
            if (!put.ok())
                return pushFinished(run, put.error);
            // A returned etag is recorded with the text sent, taken as what the server holds.
            if (!put.value.isEmpty())
                return pushed(run, push, put.value, push.text);
            // The server did not say which version it keeps: it may have changed the text.
            run->client->get(
                push.href, [this, run, push](const CalDavResult<RemoteResource> &read) {
                    // A failed read-back ends this write with that error.
                    if (!read.ok())
                        return pushFinished(run, read.error);
                    pushed(run, push, read.value.etag, read.value.text);
                });
        });
}

void TodoSyncRound::pushed(std::shared_ptr<Run> run, const sync_plan::Push &push,
    const QString &etag, const QByteArray &serverText)
{
    // The item now records what the server holds: href, etag, the pushed to-do as merge base and
    // the server's text. localChangedAt is cleared because the change has been sent.
    if (stillCurrent(*run)) {
        SyncItem &item = run->state->items[push.id];
        item.href = push.href;
        item.etag = etag;
        item.base = push.todo;
        item.serverText = serverText;
        item.localChangedAt.reset();
    }
    pushFinished(run, {});
}

void TodoSyncRound::refetchAndRetry(
    std::shared_ptr<Run> run, const sync_plan::Push &push, int attempt)
{
    // attempt counts tries of one write, starting at 1. With writeAttempts 3, a to-do is written
    // at attempts 1, 2 and 3, and a third conflict ends it with this 412 error.
    if (attempt >= m_limits.writeAttempts)
        return pushFinished(run,
            { CalDavError::Kind::preconditionFailed, 412,
                QStringLiteral("the server's copy kept changing") });
    run->client->get(
        push.href, [this, run, push, attempt](const CalDavResult<RemoteResource> &read) {
            // The list changed during the read: the write ends without an error and without
            // touching the state.
            if (!stillCurrent(*run))
                return pushFinished(run, {});
            sync_plan::Remote remote;
            if (read.ok()) {
                remote_todo::Decoded decoded = remote_todo::decode(read.value.text, readContext());
                Todo *todo = std::get_if<Todo>(&decoded.content);
                if (!todo) {
                    // What the server holds there now is nothing Orvella can show: it is left as
                    // is.
                    const auto *skipped = std::get_if<todo_vtodo::Skipped>(&decoded.content);
                    // The resource is put among the left-out ones with its etag and any uid read,
                    // and the item is dropped, so this round writes nothing more to that href.
                    run->state->leftOut.insert(read.value.href,
                        { read.value.etag, skipped ? skipped->uid : QString(),
                            skipped != nullptr });
                    run->state->items.remove(push.id);
                    return pushFinished(run, {});
                }
                // The server's to-do takes the local id so that decide compares the same record. A
                // missing change moment becomes now.
                todo->id = push.id;
                remote = { sync_plan::Remote::Kind::fetched, read.value, *todo,
                    decoded.changedAt.value_or(m_clock.now()) };
            } else if (read.error.kind == CalDavError::Kind::notFound) {
                remote.kind = sync_plan::Remote::Kind::removed;
            } else {
                return pushFinished(run, read.error);
            }
            SyncState &state = *run->state;
            const auto held = state.items.constFind(push.id);
            const std::optional<SyncItem> item
                = held == state.items.cend() ? std::nullopt : std::optional<SyncItem>(*held);
            // The href up to and including its last '/', for example "…/work/abc.ics" gives
            // "…/work/". An href without '/' gives an empty path.
            const QString listPath = push.href.left(push.href.lastIndexOf(QLatin1Char('/')) + 1);
            // The same merge as planning, for this one to-do, against the server copy just read.
            sync_plan::Outcome outcome = sync_plan::decide(push.id, localOf(push.id), item, remote,
                unattributedChangeAt(state), sync_plan::hrefFor(listPath, push.id));
            if (outcome.store) {
                if (*outcome.store)
                    applyToStore({ **outcome.store }, {});
                else
                    applyToStore({}, { push.id });
            }
            if (outcome.item)
                state.items.insert(push.id, *outcome.item);
            else
                state.items.remove(push.id);
            // When the merge leaves nothing to send, this write is done.
            if (!outcome.push)
                return pushFinished(run, {});
            // Given the item's server text as base, or an empty one when the outcome leaves no
            // item.
            sync_plan::encode(*outcome.push, outcome.item ? outcome.item->serverText : QByteArray(),
                writeContext());
            // Retried in the same slot: inFlight is unchanged, and attempt counts one more try.
            pushOne(run, *outcome.push, attempt + 1);
        });
}
