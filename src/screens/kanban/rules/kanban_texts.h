#pragma once

#include "color_chooser.h"

#include <QString>

// The Kanban board's built texts; the fixed ones live in the QML.
namespace kanban_texts {

// The question before a column is deleted, counting every task that goes with it.
[[nodiscard]] QString deleteColumnQuestion(const QString &columnName, int removedTasks);
// The message after a card was archived.
[[nodiscard]] QString archivedMessage(const QString &title);
// A colour slider's line: the channel's name and the byte the slider stands at.
[[nodiscard]] QString sliderText(color_chooser::Channel channel, double position);

} // namespace kanban_texts
