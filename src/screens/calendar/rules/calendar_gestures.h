#pragma once

#include <QList>
#include <Qt>

// How the calendar body turns a swipe or the wheel into pages. Positive pages go on (the next
// month or week), negative ones back.
namespace calendar {

// A drag released slower than this, in logical pixels per second, is a drag without velocity:
// the small drift of a hand that has stopped must not turn the page.
inline constexpr double kFlingVelocity = 50;
// The angle of one notch of an ordinary mouse wheel, in eighths of a degree.
inline constexpr int kWheelNotch = 120;

// A horizontal drag released at `velocity` (rightwards positive): a swipe to the left pages on,
// one to the right pages back.
[[nodiscard]] int pagesForRelease(double velocity);

// The velocity at which a drag is let go, measured over the pointer's last moments, so that a
// pointer that came to rest before the release has none.
class ReleaseVelocity
{
public:
    // Positions in logical pixels, timestamps in milliseconds as input events carry them.
    void press(double x, quint64 timestamp);
    void move(double x, quint64 timestamp);
    // Logical pixels per second along x.
    [[nodiscard]] double release(double x, quint64 timestamp);

private:
    struct Sample
    {
        double x = 0;
        quint64 timestamp = 0;
    };
    void add(double x, quint64 timestamp);

    QList<Sample> m_samples;
};

// Turns wheel steps into pages: one page per whole notch. The small steps of fine wheels and
// touchpads add up to a notch, a change of direction starts the count anew, and a touchpad's
// momentum after the fingers have left is ignored, so one swipe does not race through a year.
class WheelPager
{
public:
    // `angleDeltaY` as Qt reports it: scrolling down is negative and pages on.
    [[nodiscard]] int scroll(int angleDeltaY, Qt::ScrollPhase phase);

private:
    int m_pending = 0;
};

} // namespace calendar
