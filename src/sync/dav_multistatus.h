#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a server's 207 Multi-Status answer (RFC 4918) says about each resource, reduced to the
// properties the calendar client asks for. Only properties reported with status 200 count.
struct DavResource
{
    QString href;
    // The status of the whole response when it has one (404: removed, in a sync report).
    int status = 200;
    QString etag;
    QByteArray calendarData;
    QString displayName;
    bool isCollection = false;
    bool isCalendar = false;
    // supported-calendar-component-set; unset when the server did not report it, which
    // RFC 4791 reads as "any component".
    std::optional<QStringList> components;
    QString principalHref;
    QStringList homeSetHrefs;
    QString syncToken;
    QString ctag;
};

struct DavMultistatus
{
    QList<DavResource> resources;
    // The report's new sync token (sync-collection).
    QString syncToken;
};

namespace dav_multistatus {

// The answer read, or nothing with `error` set when the text is not a well-formed
// multistatus document. Unknown elements are skipped; entity expansion is bounded by the
// reader, so a hostile document cannot grow without end.
[[nodiscard]] std::optional<DavMultistatus> parse(const QByteArray &xml, QString *error);

} // namespace dav_multistatus
