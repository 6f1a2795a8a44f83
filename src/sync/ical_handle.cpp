#include "ical_handle.h"

#include "ical_text_escape.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace ical {

namespace {

// libical's getters take non-const pointers even where they only read.
icalcomponent *mutableComponent(const icalcomponent *component)
{
    return const_cast<icalcomponent *>(component);
}

struct TextFree
{
    void operator()(char *text) const { icalmemory_free_buffer(text); }
};

} // namespace

Component make(icalcomponent_kind kind)
{
    return Component(icalcomponent_new(kind));
}

Component clone(const icalcomponent *component)
{
    return Component(icalcomponent_new_clone(mutableComponent(component)));
}

QByteArray text(const icalcomponent *component)
{
    QByteArray out;
    appendText(out, component);
    return out;
}

void appendText(QByteArray &out, const icalcomponent *component)
{
    const std::unique_ptr<char, TextFree> written(
        icalcomponent_as_ical_string_r(mutableComponent(component)));
    if (!written)
        return;
    // The exact values are JSON, full of commas, which other programs would cut at the first;
    // another program's X- values came in escaped and go back out the same way.
    const QByteArray text = ical_text_escape::escapeSeparators(
        QByteArray::fromRawData(written.get(), qsizetype(std::strlen(written.get()))), "X-");
    // Grown by half again each time: a whole file is appended a component at a time, and
    // QByteArray::append alone copies it all again every few components.
    if (out.capacity() - out.size() < text.size())
        out.reserve(std::max(out.size() + text.size(), out.capacity() + out.capacity() / 2));
    out.append(text);
}

Component parse(QByteArrayView text)
{
    // The parser reads a NUL-terminated string, which a view need not be.
    const QByteArray terminated = text.toByteArray();
    return Component(icalparser_parse_string(terminated.constData()));
}

void add(icalcomponent *component, icalproperty *property)
{
    icalcomponent_add_property(component, property);
}

void addX(icalcomponent *component, const char *name, const QByteArray &value)
{
    icalproperty *property = icalproperty_new_x(value.constData());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(component, property);
}

void forEachProperty(const icalcomponent *component, icalproperty_kind kind,
    const std::function<void(icalproperty *)> &visit)
{
    // Collected first, so that `visit` may look at other components freely.
    QList<icalproperty *> properties;
    icalcomponent *walked = mutableComponent(component);
    for (icalproperty *property = icalcomponent_get_first_property(walked, kind); property;
         property = icalcomponent_get_next_property(walked, kind))
        properties.append(property);
    for (icalproperty *property : properties)
        visit(property);
}

void forEachX(const icalcomponent *component, const char *name,
    const std::function<void(icalproperty *)> &visit)
{
    forEachProperty(component, ICAL_X_PROPERTY, [&](icalproperty *property) {
        const char *xName = icalproperty_get_x_name(property);
        if (xName && qstricmp(xName, name) == 0)
            visit(property);
    });
}

icalproperty *firstX(const icalcomponent *component, const char *name)
{
    icalcomponent *walked = mutableComponent(component);
    for (icalproperty *property = icalcomponent_get_first_property(walked, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(walked, ICAL_X_PROPERTY)) {
        const char *xName = icalproperty_get_x_name(property);
        if (xName && qstricmp(xName, name) == 0)
            return property;
    }
    return nullptr;
}

void forEachComponent(const icalcomponent *component, icalcomponent_kind kind,
    const std::function<void(icalcomponent *)> &visit)
{
    QList<icalcomponent *> children;
    icalcomponent *walked = mutableComponent(component);
    for (icalcomponent *child = icalcomponent_get_first_component(walked, kind); child;
         child = icalcomponent_get_next_component(walked, kind))
        children.append(child);
    for (icalcomponent *child : children)
        visit(child);
}

void removeProperties(icalcomponent *component, const std::function<bool(icalproperty *)> &matches)
{
    QList<icalproperty *> doomed;
    forEachProperty(component, ICAL_ANY_PROPERTY, [&](icalproperty *property) {
        if (matches(property))
            doomed.append(property);
    });
    for (icalproperty *property : doomed) {
        icalcomponent_remove_property(component, property);
        icalproperty_free(property);
    }
}

QString textOf(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

} // namespace ical
