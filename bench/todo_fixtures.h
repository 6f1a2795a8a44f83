#pragma once

#include "models/todo.h"

#include <QList>

namespace bench {

// `count` to-dos with realistic histories: a mix of one-off and repeating to-dos spread over
// the two years before `today`, tags from a small vocabulary, Chinese titles and notes, and
// repeating ones ticked on many of their days (about 1 KB of JSON per to-do on average).
// The same seed gives the same list.
QList<Todo> makeRealisticTodos(int count, QDate today, unsigned seed = 42);

// Ten years of use up to `today`: 2,000 to-dos, of which 300 are daily habits created ten years
// ago and ticked off on every day since, each with its focus time (about 1.1 million completion
// entries, a todos.json of about 60 MB); the other 1,700 are one-offs spread over the decade.
// The same seed gives the same list.
QList<Todo> makeTenYearTodos(QDate today, unsigned seed = 42);

} // namespace bench
