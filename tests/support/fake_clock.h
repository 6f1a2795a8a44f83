#pragma once

#include "platform/clock.h"

// A clock that stands still until a test moves it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(LocalDateTime start = LocalDateTime(2025, 3, 7, 9, 0))
        : m_now(start)
    {
    }

    LocalDateTime now() const override { return m_now; }
    void set(const LocalDateTime &moment) { m_now = moment; }
    void advanceSecs(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    LocalDateTime m_now;
};
