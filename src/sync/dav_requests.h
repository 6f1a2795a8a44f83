#pragma once

#include <QByteArray>
#include <QStringList>

// The XML bodies of the WebDAV and CalDAV requests the calendar client sends (RFC 4918,
// 4791, 5397, 6578).
namespace dav_requests {

// PROPFIND for current-user-principal (RFC 5397) and resourcetype.
[[nodiscard]] QByteArray currentUserPrincipal();
// PROPFIND on a principal for calendar-home-set.
[[nodiscard]] QByteArray calendarHomeSet();
// PROPFIND (depth 1) on a home for the collections in it: their names, kinds, components,
// sync tokens and ctags.
[[nodiscard]] QByteArray calendarCollections();
// MKCALENDAR of a to-do list: its display name, holding VTODO components only.
[[nodiscard]] QByteArray makeTodoCalendar(const QString &displayName);
// sync-collection REPORT (RFC 6578) asking for ETags only; an empty token asks for everything.
[[nodiscard]] QByteArray syncCollection(const QString &token);
// calendar-query REPORT listing every VTODO's href and ETag, for servers without tokens.
[[nodiscard]] QByteArray todoEtags();
// calendar-multiget REPORT fetching the ETag and iCalendar text of each href.
[[nodiscard]] QByteArray multiget(const QStringList &hrefs);

} // namespace dav_requests
