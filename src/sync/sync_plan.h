#pragma once

#include "sync/caldav_client.h"
#include "sync/sync_state.h"
#include "sync/todo_vtodo.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTimeZone>

#include <optional>

// What one sync does, decided from this machine's to-dos, the sync state and what changed on
// the server, without touching any of them: the store's changes, the state's, and the writes
// to send. Pure, so that it can run off the UI thread over a snapshot.
namespace sync_plan {

// What the server holds of one to-do as this sync sees it.
struct Remote
{
    enum class Kind {
        // As in the base: the server reported no change.
        unchanged,
        removed,
        fetched,
    };
    Kind kind = Kind::unchanged;
    // fetched: the resource and its to-do.
    RemoteResource resource;
    Todo todo;
    LocalDateTime changedAt;
};

// A write to the server: a PUT of `todo`, or a DELETE when there is none. Without `ifMatch`
// the PUT only creates (If-None-Match: *).
struct Push
{
    QString id;
    QString href;
    std::optional<QString> ifMatch;
    std::optional<Todo> todo;
    // The text to PUT, encoded over the server's copy.
    QByteArray text;
};

// What becomes of one to-do.
struct Outcome
{
    // Set: what the store must hold (nothing: the to-do goes).
    std::optional<std::optional<Todo>> store;
    // Nothing: the state forgets the to-do.
    std::optional<SyncItem> item;
    std::optional<Push> push;
};

// One to-do: the merge of its local copy (`local`, nothing when deleted here) and the server's
// against the base in `item`. `localChangedAt` stands in when the item has no change time.
// `newHref` is where a to-do new to the server goes.
[[nodiscard]] Outcome decide(const QString &id, const std::optional<Todo> &local,
    const std::optional<SyncItem> &item, const Remote &remote, const LocalDateTime &localChangedAt,
    const QString &newHref);

// Where a to-do new to the server goes in the list at `listPath`: a name made of its id, so
// that sending it again after a lost answer finds the same resource instead of making a second.
[[nodiscard]] QString hrefFor(const QString &listPath, const QString &id);

struct Input
{
    QList<Todo> todos;
    QMap<QString, SyncItem> items;
    QMap<QString, LeftOutResource> leftOut;
    RemoteChanges changes;
    // The decoded path of the list, ending in "/".
    QString listPath;
    // The change time of a to-do changed here whose item has none.
    LocalDateTime unattributedChangeAt;
    todo_vtodo::ReadContext read;
    todo_vtodo::WriteContext write;
};

struct Plan
{
    // The local record each decision was made from (nothing: the to-do was not there). A to-do
    // that is no longer so when the plan is carried out is left to the next sync.
    QHash<QString, std::optional<Todo>> madeFrom;
    QHash<QString, Outcome> outcomes;
    // The input's items with every outcome's item put in: the state's whole new set when every
    // outcome is carried out, made here so that the UI thread need not insert thousands.
    QMap<QString, SyncItem> items;
    // The whole new set of resources not shown.
    QMap<QString, LeftOutResource> leftOut;
    // What could not be read, for the log.
    QList<todo_vtodo::Skipped> skipped;
    QString syncToken;
};

// Decodes the server's changes, decides every to-do that changed on either side and encodes
// what is to be sent. Takes a while for thousands: run it off the UI thread.
[[nodiscard]] Plan make(const Input &input);

// The text for `push` over the server copy `serverText`.
void encode(Push &push, const QByteArray &serverText, const todo_vtodo::WriteContext &context);

} // namespace sync_plan
