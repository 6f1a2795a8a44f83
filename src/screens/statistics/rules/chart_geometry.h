#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where the parts of a statistics chart go inside the item that draws it. Positions are in
// the item's units, y growing downwards; values run from 0 at the plot's bottom to maxY at
// its top.
namespace chart_geometry {

// Room for the labels under the plot and, beside it, for the bar chart's and the line
// chart's left labels.
constexpr double kBottomReserve = 22;
constexpr double kBarLeftReserve = 40;
constexpr double kLineLeftReserve = 30;
// Room above the top grid line for the upper half of a label written there.
constexpr double kTopReserve = 8;
// Bars that would fill their slots keep this much apart.
constexpr double kBarGap = 2;

// The plot: `count` equal slots side by side, each bar or point at the centre of its slot.
class Plot
{
public:
    Plot(QRectF area, qsizetype count, double maxY);
    // The plot of an item of `size`, leaving the reserves around it.
    static Plot inItem(QSizeF size, double leftReserve, qsizetype count, double maxY);

    QRectF area() const { return m_area; }
    qsizetype count() const { return m_count; }
    double maxY() const { return m_maxY; }
    double slotWidth() const;
    double centreX(qsizetype i) const;
    // Values outside 0 … maxY stay on the plot's edge.
    double yOf(double value) const;
    QPointF pointOf(qsizetype i, double value) const { return { centreX(i), yOf(value) }; }
    // The slot whose column holds x, or -1 beside the plot.
    qsizetype slotAt(double x) const;

private:
    QRectF m_area;
    qsizetype m_count;
    double m_maxY;
};

// A bar with its top corners rounded by `radius`.
struct Bar
{
    QRectF rect;
    double radius = 0;
};

// The width a bar gets: the width asked for, but no wider than its slot less a gap, so bars
// never touch, and never under one unit, so none vanishes.
[[nodiscard]] double barWidthIn(const Plot &plot, double preferredWidth);
// The bar of slot i; nothing for a value of zero or below. A value too small to see is drawn
// one unit high, and the rounding is never taller or wider than the bar allows.
[[nodiscard]] std::optional<Bar> barOf(
    const Plot &plot, qsizetype i, double value, double preferredWidth);

// The values of the horizontal grid lines: those the left axis writes, so that every label
// sits on its line rather than between two.
[[nodiscard]] QList<double> gridValues(int maxY);

// One cubic Bézier piece of a curve, from the previous piece's end (or the first point).
struct CubicSegment
{
    QPointF control1;
    QPointF control2;
    QPointF end;
};

// A smooth curve through points of increasing x that never overshoots them: between two
// points it stays within their heights, and it is flat wherever the data are (Fritsch–Carlson
// tangents). An ordinary cubic through 0, 5, 0 would dip below zero.
[[nodiscard]] QList<CubicSegment> monotoneCurve(const QList<QPointF> &points);

// A label to write under the plot: where it centres and how wide it is written.
struct LabelSlot
{
    double centre = 0;
    double width = 0;
};

// The left edge at which a label is written: centred, but kept within [minX, maxX].
[[nodiscard]] double labelLeft(const LabelSlot &label, double minX, double maxX);
// The labels that are written, in ascending order of index: the last one with a text first,
// then every other one in order unless it would come closer than `gap` to one already placed.
// A label of width 0 has no text and is never written.
[[nodiscard]] QList<qsizetype> visibleLabels(
    const QList<LabelSlot> &labels, double minX, double maxX, double gap);

// The point within `radius` of `position` that lies nearest to it, or -1.
[[nodiscard]] qsizetype pointNear(const QList<QPointF> &points, QPointF position, double radius);

// Where a tooltip of `size` goes: centred above `anchor` with `gap` between them, below it
// when there is no room above, and moved sideways to stay within `bounds`.
[[nodiscard]] QRectF tooltipBox(QPointF anchor, QSizeF size, QRectF bounds, double gap);

} // namespace chart_geometry
