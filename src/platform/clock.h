#pragma once

#include "models/local_date_time.h"

// The one source of "now". Production reads the system clock; tests move a fake one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock
{
public:
    LocalDateTime now() const override;
};
