#include "calendar_gestures.h"

namespace calendar {

namespace {

// The stretch of the drag that the release velocity is measured over.
constexpr quint64 kVelocityWindowMs = 100;
// A pointer that has not moved for this long before the release has stopped.
constexpr quint64 kStoppedMs = 40;

} // namespace

int pagesForRelease(double velocity)
{
    if (velocity < -kFlingVelocity)
        return 1;
    if (velocity > kFlingVelocity)
        return -1;
    return 0;
}

void ReleaseVelocity::press(double x, quint64 timestamp)
{
    m_samples.clear();
    add(x, timestamp);
}

void ReleaseVelocity::move(double x, quint64 timestamp)
{
    add(x, timestamp);
}

void ReleaseVelocity::add(double x, quint64 timestamp)
{
    if (!m_samples.isEmpty()) {
        Sample &last = m_samples.last();
        // Events of one millisecond are one sample; time never runs back.
        if (timestamp <= last.timestamp) {
            last.x = x;
            return;
        }
    }
    m_samples.append({ x, timestamp });
    // Keep one sample from the start of the window or before it, so the window is spanned.
    while (m_samples.size() > 2 && m_samples.at(1).timestamp + kVelocityWindowMs <= timestamp)
        m_samples.removeFirst();
}

double ReleaseVelocity::release(double x, quint64 timestamp)
{
    add(x, timestamp);
    if (m_samples.size() < 2)
        return 0;
    const Sample &last = m_samples.constLast();
    // When the pointer reached the place where it is let go.
    quint64 arrived = last.timestamp;
    for (qsizetype i = m_samples.size() - 1; i > 0 && m_samples.at(i - 1).x == last.x; --i)
        arrived = m_samples.at(i - 1).timestamp;
    if (last.timestamp - arrived > kStoppedMs)
        return 0;
    const Sample &first = m_samples.constFirst();
    return (last.x - first.x) * 1000.0 / double(last.timestamp - first.timestamp);
}

int WheelPager::scroll(int angleDeltaY, Qt::ScrollPhase phase)
{
    if (phase == Qt::ScrollMomentum)
        return 0;
    if (phase == Qt::ScrollBegin || phase == Qt::ScrollEnd)
        m_pending = 0;
    if (angleDeltaY == 0)
        return 0;
    if ((m_pending < 0) != (angleDeltaY < 0))
        m_pending = 0;
    m_pending += angleDeltaY;
    const int notches = m_pending / kWheelNotch;
    m_pending -= notches * kWheelNotch;
    return -notches;
}

} // namespace calendar
