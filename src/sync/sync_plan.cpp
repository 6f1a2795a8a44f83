/*
 * Builds a sync plan from a snapshot in stages. Known items are indexed by href, removed hrefs
 * become removals, and every changed resource is decoded in parallel. Each changed resource is
 * then filed as a to-do, as a non-to-do or skipped resource kept in leftOut, or as a second
 * resource for a held UID. The ids changed on either side or no longer shown each go through
 * decide, which merges local and remote against the base kept in the SyncItem. Last, the new item
 * set is assembled and every PUT is encoded in parallel over its server copy.
 */
#include "sync_plan.h"

#include "sync/parallel_parts.h"
#include "sync/remote_todo.h"
#include "sync/todo_merge.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <vector>

namespace sync_plan {

Outcome decide(const QString &id, const std::optional<Todo> &local,
    const std::optional<SyncItem> &item, const Remote &remote, const LocalDateTime &localChangedAt,
    const QString &newHref)
{
    const std::optional<Todo> base = item ? item->base : std::nullopt;
    SyncItem next = item.value_or(SyncItem {});
    std::optional<Todo> remoteTodo = base;
    switch (remote.kind) {
    case Remote::Kind::unchanged:
        break;
    case Remote::Kind::removed:
        remoteTodo.reset();
        next.href.clear();
        next.etag.clear();
        next.serverText.clear();
        break;
    case Remote::Kind::fetched:
        remoteTodo = remote.todo;
        next.href = remote.resource.href;
        next.etag = remote.resource.etag;
        next.serverText = remote.resource.text;
        break;
    }
    const std::optional<Todo> merged = local == remoteTodo
        ? local
        : todo_merge::merge(base, { local, next.localChangedAt.value_or(localChangedAt) },
            { remoteTodo, remote.changedAt });
    // The new base is the server's version as seen now, not the merge. A push that is not carried
    // out therefore still shows as changed here in the next plan.
    next.base = remoteTodo;

    Outcome outcome;
    // The store is touched only when the merge differs from the local record.
    if (merged != local)
        outcome.store = merged;
    // A push is made when the server does not already hold the merge; a merged nothing becomes a
    // DELETE.
    if (merged != remoteTodo) {
        // An item without an href, never sent or removed on the server, goes to newHref.
        Push push { id, next.href.isEmpty() ? newHref : next.href, std::nullopt, merged, {} };
        // If-Match is set only for a resource the server holds with a known etag; otherwise the
        // PUT may only create.
        if (remoteTodo && !next.etag.isEmpty())
            push.ifMatch = next.etag;
        outcome.push = push;
    } else {
        // In step with the server, the item's pending local change time is dropped.
        next.localChangedAt.reset();
    }
    // When neither side holds the to-do, the outcome has no item and the state forgets it.
    if (merged || remoteTodo)
        outcome.item = next;
    return outcome;
}

// Ids of 1 to 100 letters, digits, '_', '.' or '-' that do not start with a dot become the file
// name. Any other id, such as "..", becomes the hex SHA-256 of its UTF-8, so each id always maps
// to the same href. For example, "/cal/" and "abc-1" give "/cal/abc-1.ics".
QString hrefFor(const QString &listPath, const QString &id)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]{1,100}$"));
    const QString name = plain.match(id).hasMatch() && !id.startsWith(QLatin1Char('.'))
        ? id
        : QString::fromLatin1(
            QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex());
    return listPath + name + QStringLiteral(".ics");
}

void encode(Push &push, const QByteArray &serverText, const todo_vtodo::WriteContext &context)
{
    if (push.todo)
        push.text = remote_todo::encode(*push.todo, serverText, context);
}

namespace {

// Runs `work` over the positions 0..count-1 split across the cores.
void overAll(qsizetype count, const std::function<void(qsizetype)> &work)
{
    // partsFor picks the part count from the count and 200. Each part covers the positions from
    // its own begin up to the next part's begin.
    const int parts = parallel_parts::partsFor(count, 200);
    parallel_parts::run(parts, [&](int part) {
        const qsizetype end = parallel_parts::begin(part + 1, parts, count);
        for (qsizetype at = parallel_parts::begin(part, parts, count); at < end; ++at)
            work(at);
    });
}

} // namespace

Plan make(const Input &input)
{
    Plan plan;
    plan.leftOut = input.leftOut;
    plan.syncToken = input.changes.syncToken;

    // Only items that have been on the server have an href. This reverse index finds the id a
    // reported href belongs to.
    QHash<QString, QString> idOfHref;
    for (auto it = input.items.cbegin(); it != input.items.cend(); ++it) {
        if (!it->href.isEmpty())
            idOfHref.insert(it->href, it.key());
    }
    QHash<QString, Remote> remotes;
    // A removed href that was left out is just dropped from leftOut. Only a removed href of a
    // known item becomes a removal of that to-do.
    for (const QString &href : input.changes.removed) {
        if (plan.leftOut.remove(href) == 0 && idOfHref.contains(href))
            remotes[idOfHref.value(href)].kind = Remote::Kind::removed;
    }

    const QList<RemoteResource> &changed = input.changes.changed;
    // Each position writes only its own slot of the preallocated vector, so the parallel decode
    // needs no lock.
    std::vector<remote_todo::Decoded> decoded(size_t(changed.size()));
    overAll(changed.size(), [&](qsizetype at) {
        decoded[size_t(at)] = remote_todo::decode(changed.at(at).text, input.read);
    });

    QSet<QString> removedHrefs(input.changes.removed.cbegin(), input.changes.removed.cend());
    // A shown to-do that can no longer be shown: the store lets go of it unless it was changed
    // here, and nothing of it is sent again.
    QSet<QString> noLongerShown;
    for (qsizetype at = 0; at < changed.size(); ++at) {
        const RemoteResource &resource = changed.at(at);
        remote_todo::Decoded &read = decoded[size_t(at)];
        // Any old leftOut entry for this href is dropped first, and the resource is filed again
        // below by its new content.
        plan.leftOut.remove(resource.href);
        const QString knownId = idOfHref.value(resource.href);
        // Not a to-do: it is remembered by etag without a uid, and a to-do once shown from this
        // href is let go.
        if (std::holds_alternative<std::monostate>(read.content)) {
            plan.leftOut.insert(resource.href, { resource.etag, {}, false });
            if (!knownId.isEmpty())
                noLongerShown.insert(knownId);
            continue;
        }
        if (const auto *skipped = std::get_if<todo_vtodo::Skipped>(&read.content)) {
            // An unreadable to-do is kept with its uid and listed for the log.
            plan.leftOut.insert(resource.href, { resource.etag, skipped->uid, true });
            plan.skipped.append(*skipped);
            if (!knownId.isEmpty())
                noLongerShown.insert(knownId);
            continue;
        }
        Todo todo = std::get<Todo>(std::move(read.content));
        // A known href keeps its local id, whatever UID the text now holds.
        if (!knownId.isEmpty())
            todo.id = knownId;
        const SyncItem held = input.items.value(todo.id);
        // A second resource of a UID that another resource of the list holds.
        if (knownId.isEmpty() && !held.href.isEmpty() && !removedHrefs.contains(held.href)) {
            plan.leftOut.insert(resource.href, { resource.etag, todo.id, true });
            continue;
        }
        Remote &remote = remotes[todo.id];
        remote.kind = Remote::Kind::fetched;
        remote.resource = resource;
        // Without LAST-MODIFIED or DTSTAMP, the server's change counts as made now.
        remote.changedAt = read.changedAt.value_or(input.read.now);
        remote.todo = std::move(todo);
    }

    // A local to-do whose id is the UID of a left-out resource is not decided merely for having
    // changed here.
    QSet<QString> neverSent;
    for (const LeftOutResource &resource : std::as_const(plan.leftOut)) {
        if (!resource.uid.isEmpty())
            neverSent.insert(resource.uid);
    }

    QSet<QString> present;
    present.reserve(input.todos.size());
    QList<QString> ids;
    QHash<QString, const Todo *> locals;
    for (const Todo &todo : input.todos) {
        present.insert(todo.id);
        const auto item = input.items.constFind(todo.id);
        // Changed here means there is no item, no base, or a base that differs from the record.
        const bool changedHere = item == input.items.cend() || !item->base || *item->base != todo;
        // A local to-do is decided when the server reported it, when it is no longer shown, or
        // when it changed here; all other local to-dos are left untouched.
        if (remotes.contains(todo.id) || noLongerShown.contains(todo.id)
            || (changedHere && !neverSent.contains(todo.id))) {
            ids.append(todo.id);
            locals.insert(todo.id, &todo);
        }
    }
    // Deleted here: its item has a base, or the server reported it. The three loops add disjoint
    // ids, so each id is decided once.
    for (auto it = input.items.cbegin(); it != input.items.cend(); ++it) {
        if (!present.contains(it.key()) && (it->base || remotes.contains(it.key())))
            ids.append(it.key());
    }
    // New on the server: a reported id with neither a local to-do nor an item.
    for (auto it = remotes.cbegin(); it != remotes.cend(); ++it) {
        if (!present.contains(it.key()) && !input.items.contains(it.key()))
            ids.append(it.key());
    }

    for (const QString &id : std::as_const(ids)) {
        const Todo *todo = locals.value(id);
        const std::optional<Todo> local = todo ? std::optional<Todo>(*todo) : std::nullopt;
        const auto item = input.items.constFind(id);
        const std::optional<SyncItem> held
            = item == input.items.cend() ? std::nullopt : std::optional<SyncItem>(*item);
        plan.madeFrom.insert(id, local);
        // A to-do that is no longer shown leaves the store only if it is unchanged since its base.
        // Its outcome has no item, so the loop below drops its item, and nothing is pushed.
        if (noLongerShown.contains(id)) {
            Outcome outcome;
            if (local && held && held->base == local)
                outcome.store = std::optional<Todo>();
            plan.outcomes.insert(id, outcome);
            continue;
        }
        plan.outcomes.insert(id,
            decide(id, local, held, remotes.value(id), input.unattributedChangeAt,
                hrefFor(input.listPath, id)));
    }

    plan.items = input.items;
    // An outcome with an item overwrites the input's item; one without removes it.
    for (auto it = plan.outcomes.cbegin(); it != plan.outcomes.cend(); ++it) {
        if (it->item)
            plan.items.insert(it.key(), *it->item);
        else
            plan.items.remove(it.key());
    }

    // Pointers into plan.outcomes stay valid because nothing is inserted from here on. Only PUTs
    // are collected.
    std::vector<Outcome *> pushing;
    for (Outcome &outcome : plan.outcomes) {
        if (outcome.push && outcome.push->todo)
            pushing.push_back(&outcome);
    }
    overAll(qsizetype(pushing.size()), [&](qsizetype at) {
        Outcome &outcome = *pushing[size_t(at)];
        // Encoded over the item's serverText, the server's last copy, which is empty for a to-do
        // new to the server.
        encode(*outcome.push, outcome.item ? outcome.item->serverText : QByteArray(), input.write);
    });
    return plan;
}

} // namespace sync_plan
