#pragma once

#include <QString>

#include <optional>

// A whole number as a user types it into a number field: an optional sign and decimal digits,
// blanks around it allowed. Nothing for anything else, including numbers beyond the int range.
std::optional<int> parseWholeNumber(const QString &text);
