/*
 * Reads a 207 Multi-Status body with a streaming XML reader, one function per element level:
 * response, propstat, prop and the values inside. Each helper is entered on a start element and
 * consumes it through its end tag, so the caller's next readNextStartElement lands on the
 * following sibling. A propstat's properties go into a scratch DavResource and are merged only
 * when its status is 200. parse keeps the responses that carry an href, plus the root's
 * sync-token.
 */
#include "dav_multistatus.h"

#include <QXmlStreamReader>

namespace {

// Elements are matched by namespace URI and local name, so whatever prefixes a server declares are
// accepted.
const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kCalendarServer = QStringLiteral("http://calendarserver.org/ns/");

// "HTTP/1.1 404 Not Found" → 404; 0 when there is no number.
int statusCode(const QString &line)
{
    // simplified collapses and trims whitespace, so "HTTP/1.1  207  Multi-Status" splits into
    // three words and gives 207; a non-numeric second word gives 0.
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

bool is(const QXmlStreamReader &xml, const QString &ns, const QString &name)
{
    return xml.namespaceUri() == ns && xml.name() == name;
}

// The text of every DAV:href directly inside the current element, which is consumed.
QStringList hrefsIn(QXmlStreamReader &xml)
{
    QStringList hrefs;
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QStringLiteral("href")))
            hrefs.append(xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
        else
            xml.skipCurrentElement();
    }
    return hrefs;
}

QStringList componentsIn(QXmlStreamReader &xml)
{
    QStringList names;
    while (xml.readNextStartElement()) {
        if (is(xml, kCalDav, QStringLiteral("comp")))
            names.append(xml.attributes().value(QStringLiteral("name")).toString().toUpper());
        // This also runs after a comp, whose attribute was read while the reader was still on its
        // start tag, so the loop moves on to the next sibling.
        xml.skipCurrentElement();
    }
    return names;
}

void readResourceType(QXmlStreamReader &xml, DavResource &into)
{
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QStringLiteral("collection")))
            into.isCollection = true;
        else if (is(xml, kCalDav, QStringLiteral("calendar")))
            into.isCalendar = true;
        xml.skipCurrentElement();
    }
}

// Reads one DAV:prop into `into`.
void readProp(QXmlStreamReader &xml, DavResource &into)
{
    while (xml.readNextStartElement()) {
        // Every branch consumes its element. Text values are trimmed except calendar-data, which
        // is kept whole as UTF-8 bytes. Only the first href of current-user-principal is kept, and
        // it is empty when there is none.
        if (is(xml, kDav, QStringLiteral("getetag")))
            into.etag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (is(xml, kCalDav, QStringLiteral("calendar-data")))
            into.calendarData = xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
        else if (is(xml, kDav, QStringLiteral("displayname")))
            into.displayName = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (is(xml, kDav, QStringLiteral("resourcetype")))
            readResourceType(xml, into);
        else if (is(xml, kCalDav, QStringLiteral("supported-calendar-component-set")))
            into.components = componentsIn(xml);
        else if (is(xml, kDav, QStringLiteral("current-user-principal")))
            into.principalHref = hrefsIn(xml).value(0);
        else if (is(xml, kCalDav, QStringLiteral("calendar-home-set")))
            into.homeSetHrefs = hrefsIn(xml);
        else if (is(xml, kDav, QStringLiteral("sync-token")))
            into.syncToken = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (is(xml, kCalendarServer, QStringLiteral("getctag")))
            into.ctag = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
}

// A propstat's properties count only when its status says they were found.
void readPropstat(QXmlStreamReader &xml, DavResource &into)
{
    // A scratch record, so a propstat reporting 404 for properties the server lacks adds nothing;
    // a propstat without a status element counts as 200.
    DavResource found;
    int status = 200;
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QStringLiteral("prop")))
            readProp(xml, found);
        else if (is(xml, kDav, QStringLiteral("status")))
            status = statusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
    if (status != 200)
        return;
    // Properties of several propstats add up; a later one fills only what it reports.
    auto take = [](auto &target, const auto &value) {
        // An empty value never erases an earlier one; isEmpty serves the QString, QByteArray and
        // QStringList fields alike.
        if (!value.isEmpty())
            target = value;
    };
    take(into.etag, found.etag);
    take(into.calendarData, found.calendarData);
    take(into.displayName, found.displayName);
    take(into.principalHref, found.principalHref);
    take(into.homeSetHrefs, found.homeSetHrefs);
    take(into.syncToken, found.syncToken);
    take(into.ctag, found.ctag);
    into.isCollection = into.isCollection || found.isCollection;
    into.isCalendar = into.isCalendar || found.isCalendar;
    // Copied whenever reported, so a reported but empty set replaces an earlier one, unlike the
    // text fields.
    if (found.components)
        into.components = found.components;
}

DavResource readResponse(QXmlStreamReader &xml)
{
    DavResource resource;
    while (xml.readNextStartElement()) {
        // Only a response's first href is taken; a later one falls through and is skipped. A
        // response-level status lands in resource.status.
        if (is(xml, kDav, QStringLiteral("href")) && resource.href.isEmpty())
            resource.href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (is(xml, kDav, QStringLiteral("status")))
            resource.status = statusCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else if (is(xml, kDav, QStringLiteral("propstat")))
            readPropstat(xml, resource);
        else
            xml.skipCurrentElement();
    }
    return resource;
}

} // namespace

namespace dav_multistatus {

std::optional<DavMultistatus> parse(const QByteArray &bytes, QString *error)
{
    QXmlStreamReader xml(bytes);
    DavMultistatus result;
    // An empty or broken body reports the reader's own error; a well-formed document with another
    // root gets the fixed message.
    if (!xml.readNextStartElement() || !is(xml, kDav, QStringLiteral("multistatus"))) {
        if (error)
            *error = xml.hasError() ? xml.errorString()
                                    : QStringLiteral("the answer is not a multistatus document");
        return std::nullopt;
    }
    while (xml.readNextStartElement()) {
        if (is(xml, kDav, QStringLiteral("response"))) {
            DavResource resource = readResponse(xml);
            if (!resource.href.isEmpty())
                result.resources.append(std::move(resource));
        } else if (is(xml, kDav, QStringLiteral("sync-token"))) {
            result.syncToken = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    // Whatever follows the root element must still be well formed.
    while (!xml.atEnd())
        xml.readNext();
    // This also catches errors met while skipping: readNextStartElement stops on an error, so a
    // cut-short body gives nullopt rather than a partial result.
    if (xml.hasError()) {
        if (error)
            *error = xml.errorString();
        return std::nullopt;
    }
    return result;
}

} // namespace dav_multistatus
