#pragma once

#include <QString>

// Removes leading and trailing white space as users type it: every Unicode space
// (including the ideographic space U+3000) plus the byte-order mark U+FEFF, which
// pasted text often carries and QString::trimmed() keeps.
QString trimWhitespace(const QString &text);
