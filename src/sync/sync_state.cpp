/*
 * Converts SyncState to and from a versioned JSON document, and holds SyncState's two methods.
 * toJson writes each field under a fixed key, with items keyed by to-do id and leftOut keyed by
 * href, each entry built by the helpers in the anonymous namespace. fromJson parses, checks the
 * version, then reads every field with a default when its key is absent. Optional moments travel
 * as ISO text or null.
 */
#include "sync_state.h"

#include "models/format_error.h"
#include "models/json_fields.h"
#include "models/json_text.h"

#include <algorithm>

namespace json = boost::json;
using namespace json_fields;

// Clears only what came from the chosen list: the token, the last sync moment, the items and the
// left-out resources; enabled, the server, the user and the list's URL and name stay as they are.
void SyncState::forgetList()
{
    syncToken.clear();
    lastSyncedAt.reset();
    items.clear();
    leftOut.clear();
}

int SyncState::leftOutTodos() const
{
    // Counts only entries flagged isTodo, so a left-out resource that is not a to-do is not
    // counted.
    return int(std::count_if(leftOut.cbegin(), leftOut.cend(),
        [](const LeftOutResource &resource) { return resource.isTodo; }));
}

namespace {

// Written into every file; fromJson refuses any other value, including a file with no version key,
// which reads as 0.
constexpr int kVersion = 1;

json::value optionalMoment(const std::optional<LocalDateTime> &moment)
{
    // An unset moment is written as JSON null, so the key is present either way.
    return moment ? json::value(json_fields::toJson(moment->toIsoString())) : json::value(nullptr);
}

json::object itemToJson(const SyncItem &item)
{
    json::object out;
    out["href"] = json_fields::toJson(item.href);
    out["etag"] = json_fields::toJson(item.etag);
    if (item.base) {
        json::object base;
        item.base->toJson(base);
        out["base"] = std::move(base);
    } else {
        out["base"] = nullptr;
    }
    // The server's bytes are stored as a JSON string by decoding them as UTF-8; itemFromJson turns
    // the string back into bytes with toUtf8.
    out["serverText"] = json_fields::toJson(QString::fromUtf8(item.serverText));
    out["localChangedAt"] = optionalMoment(item.localChangedAt);
    return out;
}

SyncItem itemFromJson(const json::value &value)
{
    if (!value.is_object())
        fail("items", "holds a value that is not an object");
    const json::object &object = value.get_object();
    SyncItem item;
    // Absent fields take empty defaults, so an item holding only some keys still loads.
    item.href = optionalString(object, "href").value_or(QString());
    item.etag = optionalString(object, "etag").value_or(QString());
    if (const json::value *base = find(object, "base"))
        item.base = Todo::fromJson(*base);
    item.serverText = optionalString(object, "serverText").value_or(QString()).toUtf8();
    item.localChangedAt = optionalDateTime(object, "localChangedAt");
    return item;
}

json::object leftOutToJson(const LeftOutResource &resource)
{
    json::object out;
    out["etag"] = json_fields::toJson(resource.etag);
    out["uid"] = json_fields::toJson(resource.uid);
    out["isTodo"] = resource.isTodo;
    return out;
}

LeftOutResource leftOutFromJson(const json::value &value)
{
    if (!value.is_object())
        fail("leftOut", "holds a value that is not an object");
    const json::object &object = value.get_object();
    // An absent isTodo reads as true, matching the struct's default.
    return { optionalString(object, "etag").value_or(QString()),
        optionalString(object, "uid").value_or(QString()),
        optionalBool(object, "isTodo").value_or(true) };
}

QString keyOf(const json::key_value_pair &member)
{
    // The key is a string view with no terminating zero, so its length is passed explicitly.
    return QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
}

} // namespace

namespace sync_state {

QByteArray toJson(const SyncState &state)
{
    json::object out;
    out["version"] = kVersion;
    out["enabled"] = state.enabled;
    out["serverUrl"] = json_fields::toJson(state.serverUrl);
    out["userName"] = json_fields::toJson(state.userName);
    out["listUrl"] = json_fields::toJson(state.listUrl);
    out["listName"] = json_fields::toJson(state.listName);
    out["syncToken"] = json_fields::toJson(state.syncToken);
    out["lastSyncedAt"] = optionalMoment(state.lastSyncedAt);
    json::object items;
    for (auto it = state.items.cbegin(); it != state.items.cend(); ++it)
        items[json_fields::toJson(it.key())] = itemToJson(it.value());
    out["items"] = std::move(items);
    json::object leftOut;
    for (auto it = state.leftOut.cbegin(); it != state.leftOut.cend(); ++it)
        leftOut[json_fields::toJson(it.key())] = leftOutToJson(it.value());
    out["leftOut"] = std::move(leftOut);
    return json_text::serialize(out);
}

SyncState fromJson(const QByteArray &bytes)
{
    const json::value document = json_text::parse(bytes);
    if (!document.is_object())
        throw FormatError("the sync state is not a JSON object");
    const json::object &object = document.get_object();
    if (optionalInt(object, "version").value_or(0) != kVersion)
        throw FormatError("the sync state has an unknown version");
    SyncState state;
    // Every field missing from the file falls back to the struct's default: disabled, empty
    // strings, no last sync moment.
    state.enabled = optionalBool(object, "enabled").value_or(false);
    state.serverUrl = optionalString(object, "serverUrl").value_or(QString());
    state.userName = optionalString(object, "userName").value_or(QString());
    state.listUrl = optionalString(object, "listUrl").value_or(QString());
    state.listName = optionalString(object, "listName").value_or(QString());
    state.syncToken = optionalString(object, "syncToken").value_or(QString());
    state.lastSyncedAt = optionalDateTime(object, "lastSyncedAt");
    if (const json::value *items = find(object, "items")) {
        if (!items->is_object())
            fail("items", "is not an object");
        // QMap::insert replaces an existing value, so if the same key is met twice the value
        // inserted last is kept.
        for (const auto &member : items->get_object())
            state.items.insert(keyOf(member), itemFromJson(member.value()));
    }
    // Files written before resources were left out have none.
    if (const json::value *leftOut = find(object, "leftOut")) {
        if (!leftOut->is_object())
            fail("leftOut", "is not an object");
        for (const auto &member : leftOut->get_object())
            state.leftOut.insert(keyOf(member), leftOutFromJson(member.value()));
    }
    return state;
}

} // namespace sync_state
