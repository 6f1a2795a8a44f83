#pragma once

#include "models/deadline_countdown.h"

#include <QtQml/qqmlregistration.h>

// The states of a card's deadline countdown, as QML enums: DeadlineCountdown.Overdue …
namespace DeadlineCountdownForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(deadline_countdown)
QML_NAMED_ELEMENT(DeadlineCountdown)
} // namespace DeadlineCountdownForeign
