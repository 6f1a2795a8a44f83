#pragma once

#include "models/local_date_time.h"

#include <QDate>
#include <QStringView>

#include <optional>

namespace statistics {

// A stored date key or moment read as a moment; nothing when the text is not one.
std::optional<LocalDateTime> momentOfText(QStringView text);
// The day of such a text.
std::optional<QDate> dayOfText(QStringView text);

} // namespace statistics
