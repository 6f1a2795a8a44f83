#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// The named colours of CSS, which iCalendar's COLOR property (RFC 7986) takes as its value.
namespace css_colors {

// The name of the named colour nearest to the colour's red, green and blue (alpha plays no
// part); of names that are equally near, the one first in alphabetical order.
[[nodiscard]] const char *nearestName(quint32 argb);
// The opaque ARGB colour of a name, in any letter case; none for a name CSS does not know.
[[nodiscard]] std::optional<quint32> valueOf(QByteArrayView name);

} // namespace css_colors
