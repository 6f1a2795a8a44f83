#pragma once

#include "models/todo.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The home screen's quick-add popup: a title, optional notes and one of eight colours.
namespace quick_add {

inline constexpr quint32 kDefaultColor = 0xFF2196F3;

// Blue, red, green, orange, purple, teal, pink, indigo, in the order the swatches show.
const QList<quint32> &colorChoices();

// The to-do that "添加" adds, or nothing when the title is blank, in which case the popup
// stays open without a message. It belongs to local midnight of the selected day and has
// every other field at its default.
[[nodiscard]] std::optional<Todo> buildQuickAddTodo(const QString &title, const QString &notes,
    quint32 color, QDate selectedDay, const LocalDateTime &now);

} // namespace quick_add
