#pragma once

#include "models/todo.h"
#include "platform/clock.h"
#include "storage/data_folder.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace bench {

// A clock fixed on one mid-year morning, so every run measures the same days.
class StandingClock final : public Clock
{
public:
    LocalDateTime now() const override { return LocalDateTime(2026, 6, 15, 10, 0); }
};

// A temporary documents folder whose data folder holds a todos.json of `count` realistic
// to-dos, as a long-time user's machine has it, or of the ten years of use of
// makeTenYearTodos.
struct TodoFileFixture
{
    struct TenYears
    {
    };

    explicit TodoFileFixture(int count);
    explicit TodoFileFixture(TenYears);
    DataFolder folder() const;

    QTemporaryDir documents;
    StandingClock clock;
    QByteArray bytes;

private:
    void write(const QList<Todo> &todos);
};

} // namespace bench
