#pragma once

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
// to-dos, as a long-time user's machine has it.
struct TodoFileFixture
{
    explicit TodoFileFixture(int count);
    DataFolder folder() const;

    QTemporaryDir documents;
    StandingClock clock;
    QByteArray bytes;
};

} // namespace bench
