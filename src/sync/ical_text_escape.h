#pragma once

#include <QByteArray>
#include <QByteArrayView>

// An X- property's value has the type TEXT unless it says otherwise, and in TEXT a bare comma
// parts one value from the next and a bare semicolon is not allowed: other programs (Python's
// vobject, which calendar servers use) keep only the text before the first comma. libical 3.0
// escapes backslashes and line breaks in the X- values it writes but not commas or semicolons,
// while its reader unescapes all four; this completes the escaping in written text.
namespace ical_text_escape {

// `text`, folded iCalendar as libical writes it, with every bare comma and semicolon in the
// TEXT values of the properties whose names start with `prefix` escaped, and those lines
// folded again at 75 octets.
[[nodiscard]] QByteArray escapeSeparators(QByteArray text, QByteArrayView prefix);

} // namespace ical_text_escape
