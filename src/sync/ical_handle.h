#pragma once

#include <libical/ical.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// Owning handles over libical's C objects, so that every component and text it hands out is
// freed exactly once, whichever way the code that holds it is left.
namespace ical {

struct ComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A new, empty component of `kind`.
[[nodiscard]] Component make(icalcomponent_kind kind);
// A deep copy of `component`.
[[nodiscard]] Component clone(const icalcomponent *component);
// The text of `component` as libical writes it (CRLF line ends, lines folded at 75 octets),
// with the commas and semicolons in the text values of X- properties escaped.
[[nodiscard]] QByteArray text(const icalcomponent *component);
// Appends the text of `component` to `out`.
void appendText(QByteArray &out, const icalcomponent *component);
// The component the text holds: a VCALENDAR, or an XROOT around several. Null when libical
// finds no whole component in it (not iCalendar, cut short, empty).
[[nodiscard]] Component parse(QByteArrayView text);

// Hands a new property to `component`, which owns it from then on.
void add(icalcomponent *component, icalproperty *property);
// Adds an X- property named `name` whose text is `value`.
void addX(icalcomponent *component, const char *name, const QByteArray &value);

// The properties of `kind` in `component`, in order. libical iterates with a cursor held in
// the component, so no other walk of the same component's properties may run inside `visit`.
void forEachProperty(const icalcomponent *component, icalproperty_kind kind,
    const std::function<void(icalproperty *)> &visit);
// The X- properties named `name`, in order; the same caution applies.
void forEachX(const icalcomponent *component, const char *name,
    const std::function<void(icalproperty *)> &visit);
// The first X- property named `name`, or null.
icalproperty *firstX(const icalcomponent *component, const char *name);
// The direct subcomponents of `kind` (ICAL_ANY_COMPONENT for all), in order.
void forEachComponent(const icalcomponent *component, icalcomponent_kind kind,
    const std::function<void(icalcomponent *)> &visit);
// Removes and frees every property for which `matches` holds.
void removeProperties(icalcomponent *component, const std::function<bool(icalproperty *)> &matches);

// A property's text value as UTF-8, the way libical unescaped it.
QString textOf(const char *utf8);

} // namespace ical
