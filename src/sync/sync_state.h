#pragma once

#include "models/todo.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// What this machine remembers of its sync with a calendar server. It lives outside the data
// folder, per machine: todos.json never holds a field of it.
struct SyncItem
{
    // Where the to-do lives on the server, as a decoded path; empty until it was first sent.
    QString href;
    QString etag;
    // The merge base: the record both sides last agreed on, in its stored JSON form.
    std::optional<Todo> base;
    // The server's iCalendar text of that version, so that what another program wrote into it
    // and Orvella does not show can be written back.
    QByteArray serverText;
    // When the to-do last changed here since the base; decides a field changed on both sides.
    std::optional<LocalDateTime> localChangedAt;

    friend bool operator==(const SyncItem &, const SyncItem &) = default;
};

// A resource of the list that Orvella does not show: a to-do whose recurrence it cannot
// express or whose fields it cannot read, or no to-do at all. It is never changed or deleted
// from here; its ETag tells when it changed, so that it is read again.
struct LeftOutResource
{
    QString etag;
    // The UID it holds, when it could be read: a to-do of that id here is never sent over it.
    QString uid;
    // A to-do (counted in the status line), not another kind of resource.
    bool isTodo = true;

    friend bool operator==(const LeftOutResource &, const LeftOutResource &) = default;
};

struct SyncState
{
    bool enabled = false;
    QString serverUrl;
    QString userName;
    // The chosen list.
    QString listUrl;
    QString listName;
    // The server's sync-collection token of the last completed sync; empty when none.
    QString syncToken;
    std::optional<LocalDateTime> lastSyncedAt;
    // By to-do id, ordered so that the file reads the same for the same state.
    QMap<QString, SyncItem> items;
    // By href.
    QMap<QString, LeftOutResource> leftOut;

    // The to-dos of the list that are not shown here.
    [[nodiscard]] int leftOutTodos() const;

    // Everything learnt from the list: what a change of server, account or list must forget.
    void forgetList();

    friend bool operator==(const SyncState &, const SyncState &) = default;
};

namespace sync_state {

// The state as the JSON text of its file, and back. fromJson throws FormatError.
[[nodiscard]] QByteArray toJson(const SyncState &state);
[[nodiscard]] SyncState fromJson(const QByteArray &bytes);

} // namespace sync_state
