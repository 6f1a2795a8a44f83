#include "dav_requests.h"

#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
// Not declared on the root, so the writer declares a generated prefix for it on the element where
// getctag is written.
const QString kCalendarServer = QStringLiteral("http://calendarserver.org/ns/");

// One document with the DAV and CalDAV prefixes declared on its root element.
QByteArray document(const QString &rootNamespace, const QString &root,
    const std::function<void(QXmlStreamWriter &)> &content)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    // Declared before the root's start element, so both declarations appear on the root and every
    // element below shares the d and c prefixes.
    xml.writeNamespace(kDav, QStringLiteral("d"));
    xml.writeNamespace(kCalDav, QStringLiteral("c"));
    xml.writeStartElement(rootNamespace, root);
    content(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void propNames(QXmlStreamWriter &xml, const QList<QPair<QString, QString>> &names)
{
    xml.writeStartElement(kDav, QStringLiteral("prop"));
    // Each property is an empty element, asking for its value without sending one.
    for (const auto &[ns, name] : names)
        xml.writeEmptyElement(ns, name);
    xml.writeEndElement();
}

void todoFilter(QXmlStreamWriter &xml)
{
    xml.writeStartElement(kCalDav, QStringLiteral("filter"));
    xml.writeStartElement(kCalDav, QStringLiteral("comp-filter"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VCALENDAR"));
    // The VTODO comp-filter nested inside the VCALENDAR one matches calendar objects holding a
    // to-do; both are left empty, so no further condition applies.
    xml.writeStartElement(kCalDav, QStringLiteral("comp-filter"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

namespace dav_requests {

QByteArray currentUserPrincipal()
{
    return document(kDav, QStringLiteral("propfind"), [](QXmlStreamWriter &xml) {
        propNames(xml,
            { { kDav, QStringLiteral("current-user-principal") },
                { kDav, QStringLiteral("resourcetype") } });
    });
}

QByteArray calendarHomeSet()
{
    return document(kDav, QStringLiteral("propfind"), [](QXmlStreamWriter &xml) {
        propNames(xml, { { kCalDav, QStringLiteral("calendar-home-set") } });
    });
}

QByteArray calendarCollections()
{
    return document(kDav, QStringLiteral("propfind"), [](QXmlStreamWriter &xml) {
        propNames(xml,
            { { kDav, QStringLiteral("resourcetype") }, { kDav, QStringLiteral("displayname") },
                { kCalDav, QStringLiteral("supported-calendar-component-set") },
                { kDav, QStringLiteral("sync-token") },
                { kCalendarServer, QStringLiteral("getctag") } });
    });
}

QByteArray makeTodoCalendar(const QString &displayName)
{
    return document(kCalDav, QStringLiteral("mkcalendar"), [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(kDav, QStringLiteral("set"));
        xml.writeStartElement(kDav, QStringLiteral("prop"));
        xml.writeTextElement(kDav, QStringLiteral("displayname"), displayName);
        xml.writeStartElement(kCalDav, QStringLiteral("supported-calendar-component-set"));
        // The writeAttribute that follows attaches to this empty element, giving comp with name
        // VTODO.
        xml.writeEmptyElement(kCalDav, QStringLiteral("comp"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray syncCollection(const QString &token)
{
    return document(kDav, QStringLiteral("sync-collection"), [&](QXmlStreamWriter &xml) {
        xml.writeTextElement(kDav, QStringLiteral("sync-token"), token);
        // Level 1 asks for changes to the collection's direct members only.
        xml.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
        propNames(xml, { { kDav, QStringLiteral("getetag") } });
    });
}

QByteArray todoEtags()
{
    return document(kCalDav, QStringLiteral("calendar-query"), [](QXmlStreamWriter &xml) {
        propNames(xml, { { kDav, QStringLiteral("getetag") } });
        todoFilter(xml);
    });
}

QByteArray multiget(const QStringList &hrefs)
{
    return document(kCalDav, QStringLiteral("calendar-multiget"), [&](QXmlStreamWriter &xml) {
        propNames(xml,
            { { kDav, QStringLiteral("getetag") }, { kCalDav, QStringLiteral("calendar-data") } });
        // Hrefs are written as given, with the writer escaping XML special characters; an empty
        // list yields a multiget with no href.
        for (const QString &href : hrefs)
            xml.writeTextElement(kDav, QStringLiteral("href"), href);
    });
}

} // namespace dav_requests
