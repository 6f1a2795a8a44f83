/*
 * Tests `chart_geometry`, which lays out the statistics charts. A `Plot` maps slot indices and
 * values to coordinates inside a rectangle. The other functions build on it: bar rectangles and
 * their widths, grid-line values, a curve that never overshoots, thinning of bottom labels, labels
 * kept inside the item, hit-testing for the pointer, and tooltip placement. `plotOf` builds the
 * bar chart's plot at `kBarLeftReserve`, `kTopReserve`, 170 units high. `steppedLabels` writes
 * labels the way the daily charts do, so the label-thinning tests see realistic input.
 */
#include "screens/statistics/rules/chart_figures.h"
#include "screens/statistics/rules/chart_geometry.h"

#include <QTest>

using namespace chart_geometry;

namespace {

// The bar chart's plot in the default 400-unit window: 296 wide beside its labels.
Plot plotOf(qsizetype count, double width = 296, double maxY = 72)
{
    // The slot and centre checks below rely on this plot's left edge being 40 and its right edge
    // being 336 at the default width.
    return Plot(QRectF(kBarLeftReserve, kTopReserve, width, 170), count, maxY);
}

// Labels every `step` positions and at the last, each `width` wide, as the daily charts
// write them.
QList<LabelSlot> steppedLabels(const Plot &plot, qsizetype step, double width)
{
    QList<LabelSlot> labels;
    for (qsizetype i = 0; i < plot.count(); ++i) {
        // Unwritten positions get width 0, so thinning can tell them apart from real labels.
        const bool written = i % step == 0 || i == plot.count() - 1;
        labels.append({ plot.centreX(i), written ? width : 0.0 });
    }
    return labels;
}

} // namespace

class ChartGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barWidths_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("plotWidth");
        QTest::addColumn<double>("preferred");
        QTest::addColumn<double>("width");
        QTest::newRow("a week's bars are as wide as asked") << 7 << 296.0 << 24.0 << 24.0;
        // 296 / 30 is about 9.87 per slot. After removing `kBarGap` the bar is narrower than the
        // preferred 10.
        QTest::newRow("a month's bars narrow to their slots")
            << 30 << 296.0 << 10.0 << 296.0 / 30 - kBarGap;
        // 1000 / 30 is about 33 per slot, so the preferred width fits unchanged.
        QTest::newRow("a month in a wide window is unchanged") << 30 << 1000.0 << 10.0 << 10.0;
        // 296 / 2000 is about 0.15 per slot, yet each bar is still one unit wide.
        QTest::newRow("years of days keep a unit each") << 2000 << 296.0 << 4.0 << 1.0;
    }

    void barWidths()
    {
        QFETCH(int, count);
        QFETCH(double, plotWidth);
        QFETCH(double, preferred);
        QFETCH(double, width);
        const Plot plot = plotOf(count, plotWidth);
        QCOMPARE(barWidthIn(plot, preferred), width);
        // Wherever the slots leave room, neighbouring bars keep apart.
        if (plot.slotWidth() >= 1 + kBarGap) {
            // This loop runs only when a slot holds a one-unit bar plus the gap, so the 2000-day
            // row skips it.
            for (qsizetype i = 0; i + 1 < count; ++i) {
                const auto left = barOf(plot, i, 10, preferred);
                const auto right = barOf(plot, i + 1, 10, preferred);
                QVERIFY(left->rect.right() < right->rect.left());
            }
        }
    }

    void barHeights_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("height");
        QTest::newRow("zero draws nothing") << 0.0 << false << 0.0;
        QTest::newRow("below zero draws nothing") << -3.0 << false << 0.0;
        // Height is value / top × plot height: 59/60 / 72 × 170, about 2.32.
        QTest::newRow("59 seconds still show") << 59 / 60.0 << true << 59 / 60.0 / 72 * 170;
        // One second is 1/60 min, about 0.039 units high, which is raised to a one-unit minimum.
        QTest::newRow("one second is a unit high") << 1 / 60.0 << true << 1.0;
        QTest::newRow("the axis top fills the plot") << 72.0 << true << 170.0;
    }

    void barHeights()
    {
        QFETCH(double, minutes);
        QFETCH(bool, drawn);
        QFETCH(double, height);
        const auto bar = barOf(plotOf(7), 3, minutes, 24);
        QCOMPARE(bar.has_value(), drawn);
        if (!drawn)
            return;
        QCOMPARE(bar->rect.height(), height);
        // Every bar stands on the plot's bottom edge.
        QCOMPARE(bar->rect.bottom(), kTopReserve + 170);
        // The corner radius never exceeds the bar's height or half its width, so rounded corners
        // cannot cross each other.
        QVERIFY(bar->radius <= bar->rect.height());
        QVERIFY(bar->radius <= bar->rect.width() / 2);
    }

    void barsStandAtSlotCentres()
    {
        const Plot plot = plotOf(7);
        for (qsizetype i = 0; i < 7; ++i)
            QCOMPARE(barOf(plot, i, 30, 24)->rect.center().x(), 40 + (i + 0.5) * 296 / 7);
        // The y axis is inverted: 0 maps to the plot's bottom and the top value to `kTopReserve`.
        QCOMPARE(plot.yOf(0), kTopReserve + 170);
        QCOMPARE(plot.yOf(72), kTopReserve);
    }

    // Every left-axis label sits on a grid line: 0/50/100/150 under a top of 156, not lines at
    // its quarters 39/78/117/156 between the labels.
    void gridLinesAtTheLabels_data()
    {
        QTest::addColumn<int>("maxY");
        QTest::addColumn<QList<double>>("lines");
        // A top of 156 gives lines at steps of 50, not at its quarters.
        QTest::newRow("top 156") << 156 << QList<double> { 0, 50, 100, 150 };
        QTest::newRow("top 72") << 72 << QList<double> { 0, 20, 40, 60 };
        QTest::newRow("top 6") << 6 << QList<double> { 0, 2, 4, 6 };
    }

    void gridLinesAtTheLabels()
    {
        QFETCH(int, maxY);
        QFETCH(QList<double>, lines);
        QCOMPARE(gridValues(maxY), lines);
        QList<double> labels;
        for (const int value : chart_figures::leftLabelValues(maxY))
            labels.append(value);
        // The grid values must equal the left labels, converted to double, so each label sits on a
        // line.
        QCOMPARE(gridValues(maxY), labels);
    }

    // An ordinary cubic through 0, 5, 0 dips below zero and bulges above 5; the curve must
    // stay between the two points of each segment and pass through every point.
    void curveNeverOvershoots()
    {
        const QList<double> values { 0, 5, 0, 0, 3, 3 };
        // An explicit plot with a top of 6, so the 5 peak sits near the top.
        const Plot plot(QRectF(30, 8, 300, 170), values.size(), 6);
        QList<QPointF> points;
        for (qsizetype i = 0; i < values.size(); ++i)
            points.append(plot.pointOf(i, values[i]));
        const QList<CubicSegment> segments = monotoneCurve(points);
        // n points give n - 1 segments. Each segment starts where the previous one ended, which is
        // why only `end` is stored.
        QCOMPARE(segments.size(), values.size() - 1);
        for (qsizetype k = 0; k < segments.size(); ++k) {
            const QPointF start = points[k];
            const CubicSegment &s = segments[k];
            QCOMPARE(s.end, points[k + 1]);
            // The 1e-9 margin allows for rounding at the segment ends.
            const double low = std::min(start.y(), s.end.y()) - 1e-9;
            const double high = std::max(start.y(), s.end.y()) + 1e-9;
            double previousX = start.x();
            for (int step = 0; step <= 200; ++step) {
                const double t = step / 200.0;
                const double u = 1 - t;
                // A cubic Bézier in Bernstein form, sampled at 201 values of t.
                const QPointF p = u * u * u * start + 3 * u * u * t * s.control1
                    + 3 * u * t * t * s.control2 + t * t * t * s.end;
                QVERIFY2(p.y() >= low && p.y() <= high,
                    qPrintable(QStringLiteral("segment %1 leaves its ends at t=%2").arg(k).arg(t)));
                // x must never decrease, or the curve would fold back over earlier days.
                QVERIFY(p.x() >= previousX - 1e-9);
                previousX = p.x();
            }
        }
    }

    // A single point has no segment to draw.
    void curveOfOnePointIsEmpty() { QVERIFY(monotoneCurve({ QPointF(10, 10) }).isEmpty()); }

    void visibleLabels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("plotWidth");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<qsizetype>>("visible");
        // Step 5 writes labels at 0, 5, 10, 15, 20 and 21. Label 20 would touch label 21, so it is
        // dropped and the last label is kept.
        QTest::newRow("22 days in 296: the 20th would touch the last")
            << 22 << 296.0 << 5 << QList<qsizetype> { 0, 5, 10, 15, 21 };
        QTest::newRow("30 days in 1000 keep all seven")
            << 30 << 1000.0 << 5 << QList<qsizetype> { 0, 5, 10, 15, 20, 25, 29 };
        QTest::newRow("31 days in 296: the 28th would touch the last")
            << 31 << 296.0 << 7 << QList<qsizetype> { 0, 7, 14, 21, 30 };
        QTest::newRow("a week keeps every day")
            << 7 << 296.0 << 1 << QList<qsizetype> { 0, 1, 2, 3, 4, 5, 6 };
    }

    void visibleLabels()
    {
        QFETCH(int, count);
        QFETCH(double, plotWidth);
        QFETCH(int, step);
        QFETCH(QList<qsizetype>, visible);
        const Plot plot = plotOf(count, plotWidth);
        // The item's right edge is taken as the plot's right edge, 336 at the default width.
        // Labels are clamped inside 0 to that edge.
        const double itemWidth = plot.area().right();
        const QList<LabelSlot> labels = steppedLabels(plot, step, 24);
        // Neighbouring visible labels must be at least 4 units apart.
        QCOMPARE(chart_geometry::visibleLabels(labels, 0, itemWidth, 4), visible);
    }

    void longRangesNeverOverlap()
    {
        const Plot plot = plotOf(2000);
        const double itemWidth = plot.area().right();
        const QList<LabelSlot> labels = steppedLabels(plot, 14, 28);
        const QList<qsizetype> visible = chart_geometry::visibleLabels(labels, 0, itemWidth, 4);
        // The last day keeps its label even over 2000 days.
        QCOMPARE(visible.last(), 1999);
        for (qsizetype k = 0; k + 1 < visible.size(); ++k) {
            // The right edge of each kept label, plus the gap, must not pass the left edge of the
            // next.
            const double right = labelLeft(labels[visible[k]], 0, itemWidth) + 28;
            QVERIFY(right + 4 <= labelLeft(labels[visible[k + 1]], 0, itemWidth));
        }
    }

    void labelsStayInsideTheItem()
    {
        // A label is centred on its x and then clamped into 0 to 336. At x 5 the left would be
        // -10, so it becomes 0. At x 330 the right would be 345, so the left moves to 306. At x
        // 100 the left is simply 100 - 15 = 85.
        QCOMPARE(labelLeft({ 5, 30 }, 0, 336), 0.0);
        QCOMPARE(labelLeft({ 330, 30 }, 0, 336), 306.0);
        QCOMPARE(labelLeft({ 100, 30 }, 0, 336), 85.0);
    }

    void slotUnderPointer_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qsizetype>("slot");
        QTest::newRow("left of the plot") << 39.0 << qsizetype(-1);
        QTest::newRow("the plot's left edge") << 40.0 << qsizetype(0);
        // Hit-testing goes by column, not by bar: 3.9 slot widths in is slot 3, however short the
        // bar.
        QTest::newRow("a short bar's column, far from the bar")
            << 40 + 296 / 7.0 * 3.9 << qsizetype(3);
        // 336 is the first x outside the plot, so 335.9 is still slot 6.
        QTest::newRow("just inside the right edge") << 335.9 << qsizetype(6);
        QTest::newRow("right of the plot") << 336.0 << qsizetype(-1);
    }

    void slotUnderPointer()
    {
        QFETCH(double, x);
        QFETCH(qsizetype, slot);
        QCOMPARE(plotOf(7).slotAt(x), slot);
    }

    void pointNearPointer()
    {
        const QList<QPointF> points { { 50, 100 }, { 80, 60 }, { 110, 100 } };
        // (82, 66) is about 6.3 from point 1, inside 16. (95, 100) is 15 from point 2 and about
        // 42.7 from point 1, so point 2 is chosen. (80, 20) is 40 from the nearest point, so the
        // result is -1.
        QCOMPARE(pointNear(points, { 82, 66 }, 16), 1);
        QCOMPARE(pointNear(points, { 95, 100 }, 16), 2);
        QCOMPARE(pointNear(points, { 80, 20 }, 16), -1);
    }

    void tooltipStaysInside_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QRectF>("box");
        // The box is centred on x and ends 6 above the anchor: x is 150 - 30 = 120 and y is 100 -
        // 30 - 6 = 64.
        QTest::newRow("centred above") << QPointF(150, 100) << QRectF(120, 64, 60, 30);
        // 330 - 30 = 300 would end at 360, past 336, so the box moves left to 336 - 60 = 276.
        QTest::newRow("moved in from the right edge")
            << QPointF(330, 100) << QRectF(276, 64, 60, 30);
        // 10 - 30 = -20 is outside, so the box moves right to 0.
        QTest::newRow("moved in from the left edge") << QPointF(10, 100) << QRectF(0, 64, 60, 30);
        // 10 - 36 would be above the item, so the box goes below the anchor instead: 10 + 6 = 16.
        QTest::newRow("below a point at the top") << QPointF(150, 10) << QRectF(120, 16, 60, 30);
    }

    void tooltipStaysInside()
    {
        QFETCH(QPointF, anchor);
        QFETCH(QRectF, box);
        QCOMPARE(tooltipBox(anchor, QSizeF(60, 30), QRectF(0, 0, 336, 200), 6), box);
    }
};

QTEST_GUILESS_MAIN(ChartGeometryTest)
#include "tst_chart_geometry.moc"
