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

    // Everything learnt from the list: what a change of server, account or list must forget.
    void forgetList();

    friend bool operator==(const SyncState &, const SyncState &) = default;
};

namespace sync_state {

// The state as the JSON text of its file, and back. fromJson throws FormatError.
[[nodiscard]] QByteArray toJson(const SyncState &state);
[[nodiscard]] SyncState fromJson(const QByteArray &bytes);

} // namespace sync_state
