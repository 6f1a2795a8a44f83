#pragma once

#include <QString>

// What an iCalendar TEXT value carries of a text from writer to reader.
namespace ical_text {

// The text as readers get it back: control characters other than tab and line feed are left
// out (a TEXT value cannot hold them), and so are spaces and tabs at either end, which
// readers drop.
[[nodiscard]] QString carried(const QString &text);
// A tag as one CATEGORIES value: carried, with each comma, which would part it in two, as a
// space. Empty when nothing is left, and then it is not written.
[[nodiscard]] QString category(const QString &tag);

} // namespace ical_text
