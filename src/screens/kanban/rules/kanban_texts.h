#pragma once

#include "color_chooser.h"

#include <QString>

// The Kanban board's built texts; the fixed ones live in the QML.
namespace kanban_texts {

// The question before a column is deleted, counting every task that goes with it.
[[nodiscard]] QString deleteColumnQuestion(const QString &columnName, int removedTasks);
// The message after a card was archived.
[[nodiscard]] QString archivedMessage(const QString &title);
// The message after an archived task was restored.
[[nodiscard]] QString restoredMessage(const QString &title);
// The question before an archived task is deleted for good.
[[nodiscard]] QString deleteArchivedQuestion(const QString &title);
// An archived card's chips: the column it came from and when it was archived.
[[nodiscard]] QString fromColumnText(const QString &columnName);
[[nodiscard]] QString archivedAtText(const QString &date);
// The question before a label is deleted.
[[nodiscard]] QString deleteLabelQuestion(const QString &name);
// The messages that offer to undo a deletion: of a task (open or archived), a column with its
// tasks, a label, and the whole archive.
[[nodiscard]] QString deletedTaskMessage(const QString &title);
[[nodiscard]] QString deletedColumnMessage(const QString &name);
[[nodiscard]] QString deletedLabelMessage(const QString &name);
[[nodiscard]] QString archiveClearedMessage();
// A colour slider's line: the channel's name and the byte the slider stands at.
[[nodiscard]] QString sliderText(color_chooser::Channel channel, double position);

} // namespace kanban_texts
