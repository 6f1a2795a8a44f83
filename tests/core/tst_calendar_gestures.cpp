/*
 * Data-driven Qt tests for three calendar gesture helpers. `pagesForRelease` turns a release
 * velocity into a page step. `WheelPager` adds wheel deltas into whole pages and takes the scroll
 * phase into account. `ReleaseVelocity` measures a pointer's speed from press, move and release
 * samples. Each slot has a `_data` companion whose rows QTest hands over through QFETCH. The
 * stateful helpers are built fresh inside each row, so no row sees another's remainder or samples.
 */
#include "screens/calendar/rules/calendar_gestures.h"

#include <QTest>

// One wheel event as the pager receives it. The phase defaults to `NoScrollPhase`, so rows that
// give only a delta stand for a plain mouse wheel with no touchpad phases.
struct WheelStep
{
    int delta = 0;
    Qt::ScrollPhase phase = Qt::NoScrollPhase;
};
// The metatype declaration lets `QTest::addColumn` and `QFETCH` carry the list inside a
// `QVariant`; without it the data columns would not compile.
Q_DECLARE_METATYPE(QList<WheelStep>)

struct PointerSample
{
    // Horizontal position only, because paging depends only on sideways movement.
    double x = 0;
    // The expected bounds below fit timestamps in milliseconds and velocities in units per second.
    // For example, 100 units covered in 35 ms gives about -2857, which lies inside -3000 to -2500.
    quint64 timestamp = 0;
};
Q_DECLARE_METATYPE(PointerSample)
Q_DECLARE_METATYPE(QList<PointerSample>)

class CalendarGesturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releaseVelocityDecides_data()
    {
        QTest::addColumn<double>("velocity");
        QTest::addColumn<int>("pages");
        // A negative velocity, a swipe towards the left, pages forward, and a positive one pages
        // back.
        QTest::newRow("swipe to the left pages on") << -300.0 << 1;
        QTest::newRow("swipe to the right pages back") << 300.0 << -1;
        QTest::newRow("no velocity does nothing") << 0.0 << 0;
        QTest::newRow("a drift below the fling threshold does nothing") << -20.0 << 0;
        // The rows at 49 and -51 place the fling threshold between 49 and 51 in magnitude, on both
        // sides.
        QTest::newRow("just below the threshold to the right") << 49.0 << 0;
        QTest::newRow("just above the threshold to the left") << -51.0 << 1;
    }

    void releaseVelocityDecides()
    {
        QFETCH(double, velocity);
        QFETCH(int, pages);
        QCOMPARE(calendar::pagesForRelease(velocity), pages);
    }

    void wheelPagesByWholeNotches_data()
    {
        QTest::addColumn<QList<WheelStep>>("steps");
        QTest::addColumn<QList<int>>("pages");
        // A delta of 120 is one notch. A negative delta, scrolling down, pages on.
        QTest::newRow("a notch down pages on") << QList<WheelStep> { { -120 } } << QList<int> { 1 };
        QTest::newRow("a notch up pages back") << QList<WheelStep> { { 120 } } << QList<int> { -1 };
        QTest::newRow("no delta does nothing") << QList<WheelStep> { { 0 } } << QList<int> { 0 };
        // The remainder builds up across calls: -30 four times reaches -120 only on the fourth
        // step, so only that step reports a page.
        QTest::newRow("four small steps make one notch")
            << QList<WheelStep> { { -30 }, { -30 }, { -30 }, { -30 } } << QList<int> { 0, 0, 0, 1 };
        QTest::newRow("two notches in one step page twice")
            << QList<WheelStep> { { -240 } } << QList<int> { 2 };
        // -200 pages once and keeps -80. Adding -40 brings the total to -120, which is a second
        // page.
        QTest::newRow("the remainder carries over")
            << QList<WheelStep> { { -200 }, { -40 } } << QList<int> { 1, 1 };
        // Each reversal drops what was gathered. -90 is dropped by +60, and the +60 is dropped by
        // the next -60. Only the last two -60s add up to a full notch.
        QTest::newRow("a change of direction starts anew")
            << QList<WheelStep> { { -90 }, { 60 }, { -60 }, { -60 } } << QList<int> { 0, 0, 0, 1 };
        // Begin and Update together reach -120 and page once. The Momentum deltas that follow are
        // not counted, even though each is a full notch.
        QTest::newRow("momentum after the fingers left is ignored") << QList<WheelStep> {
            { -60, Qt::ScrollBegin }, { -60, Qt::ScrollUpdate }, { -120, Qt::ScrollMomentum },
            { -120, Qt::ScrollMomentum }, { 0, Qt::ScrollEnd }
        } << QList<int> { 0, 1, 0, 0, 0 };
        // End clears the remainder. If the -100 carried over, the new Begin would reach -200 and
        // page.
        QTest::newRow("a new swipe does not inherit the last one's rest") << QList<WheelStep> {
            { -100, Qt::ScrollUpdate }, { 0, Qt::ScrollEnd }, { -100, Qt::ScrollBegin }
        } << QList<int> { 0, 0, 0 };
    }

    void wheelPagesByWholeNotches()
    {
        QFETCH(QList<WheelStep>, steps);
        QFETCH(QList<int>, pages);
        // A new pager per row, so each row starts from an empty remainder.
        calendar::WheelPager pager;
        QList<int> paged;
        for (const WheelStep &step : steps)
            paged.append(pager.scroll(step.delta, step.phase));
        QCOMPARE(paged, pages);
    }

    void velocityAtRelease_data()
    {
        QTest::addColumn<QList<PointerSample>>("moves");
        QTest::addColumn<PointerSample>("release");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // The last moves cover 100 units in the final 35 ms before release, which is about -2857
        // per second.
        QTest::newRow("a quick swipe to the left")
            << QList<PointerSample> { { 300, 1000 }, { 280, 1010 }, { 250, 1020 }, { 200, 1030 } }
            << PointerSample { 200, 1035 } << -3000.0 << -2500.0;
        // 180 ms with no movement before release must measure as exactly zero, not as the earlier
        // speed.
        QTest::newRow("held still before letting go")
            << QList<PointerSample> { { 300, 1000 }, { 250, 1010 }, { 200, 1020 } }
            << PointerSample { 200, 1200 } << 0.0 << 0.0;
        // The early jump from 0 to 400 must not count. The last samples move 5 units in 110 ms,
        // about 45 per second, which is inside 40 to 50.
        QTest::newRow("only the last moments count") << QList<PointerSample> { { 0, 1000 },
            { 400, 1010 }, { 400, 1400 }, { 402, 1450 }, { 404, 1500 } }
                                                     << PointerSample { 405, 1510 } << 40.0 << 50.0;
        // No moves at all: the press and the release fall on the same point and time.
        QTest::newRow("released where pressed")
            << QList<PointerSample> {} << PointerSample { 300, 1000 } << 0.0 << 0.0;
    }

    void velocityAtRelease()
    {
        QFETCH(QList<PointerSample>, moves);
        QFETCH(PointerSample, release);
        QFETCH(double, low);
        QFETCH(double, high);
        calendar::ReleaseVelocity velocity;
        // The press takes the first move's sample, so that move repeats the press position. With
        // no moves, the press takes the release sample itself.
        velocity.press(moves.isEmpty() ? release.x : moves.first().x,
            moves.isEmpty() ? release.timestamp : moves.first().timestamp);
        for (const PointerSample &move : moves)
            velocity.move(move.x, move.timestamp);
        const double measured = velocity.release(release.x, release.timestamp);
        // `QVERIFY2` prints the measured value on failure, which a plain range check would not
        // show.
        QVERIFY2(measured >= low && measured <= high, qPrintable(QString::number(measured)));
    }
};

// Runs the tests under a `QCoreApplication`; no windowing system is needed.
QTEST_GUILESS_MAIN(CalendarGesturesTest)

#include "tst_calendar_gestures.moc"
