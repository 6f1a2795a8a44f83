#include "clock.h"

#include <chrono>

LocalDateTime SystemClock::now() const
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const qint64 micros = duration_cast<microseconds>(sinceEpoch).count();
    const LocalDateTime millisPrecise
        = LocalDateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(micros / 1000));
    return millisPrecise.addMicros(micros % 1000);
}
