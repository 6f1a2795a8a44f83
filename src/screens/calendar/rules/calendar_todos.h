#pragma once

#include "models/todo.h"

#include <QDate>
#include <QList>

// Which to-dos each shown day of the calendar lists: exactly the to-dos that the home screen
// lists when that day is selected (isTodoOnDate), done ones included, in the store's order.
namespace calendar {

// The to-dos of `todos` that show on `day`, in their order.
[[nodiscard]] QList<Todo> getTodosForDate(QDate day, const QList<Todo> &todos);

// For each of `dayCount` days from `first`, the positions in `todos` of the to-dos that show on
// it, ascending. One pass over the list: a one-off to-do is placed by its task date alone and
// only a repeating one looks at the days, so ten thousand to-dos cost little more than the
// few hundred that repeat.
[[nodiscard]] QList<QList<qsizetype>> todosOfDays(
    QDate first, int dayCount, const QList<Todo> &todos);

} // namespace calendar
