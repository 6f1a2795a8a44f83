#pragma once

#include "models/todo.h"

#include <QList>

namespace bench {

// `count` to-dos with realistic histories: a mix of one-off and repeating to-dos spread over
// the two years before `today`, tags from a small vocabulary, Chinese titles and notes, and
// repeating ones ticked on many of their days (about 1 KB of JSON per to-do on average).
// The same seed gives the same list.
QList<Todo> makeRealisticTodos(int count, QDate today, unsigned seed = 42);

} // namespace bench
