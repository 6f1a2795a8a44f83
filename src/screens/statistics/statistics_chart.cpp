/*
 * Paints a set of ChartFigures as either bars or a smoothed line, with grid lines, axis labels and
 * a tooltip, and tracks which position the pointer or finger is over. Every paint step and every
 * hit test rebuilds the Plot from the current item size, the left reserve and the figures, so
 * nothing positional is cached between resizes. Hover and mouse events all go through
 * showTooltipAt, which turns a position into an index and hands it to setTooltipIndex; that method
 * and setFigures both keep m_tooltipIndex below the figure count, emit tooltipChanged and request
 * a repaint. paint draws the series after the labels and the tooltip last, so the tooltip sits on
 * top.
 */
#include "statistics_chart.h"

#include "screens/statistics/rules/chart_geometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace chart_geometry;

namespace {

constexpr double kLineWidth = 3;
constexpr double kDotRadius = 4;
// Multiplies the line colour's own alpha, so an opaque line colour fills the area under the curve
// at 0.1 alpha and a half-transparent one at 0.05.
constexpr double kAreaOpacity = 0.1;
// Vertical space between the bottom of the plot area and the top of the bottom labels.
constexpr double kLabelGap = 4;
// Labels side by side keep this far apart; at the default width the twelve months of the year
// ("10月" beside "11月") just fit.
constexpr double kLabelSpacing = 2;
// Space kept between the right end of the left labels and the edge of the left reserve.
constexpr double kLeftLabelMargin = 6;
// Passed to pointNear as how far from a line point the pointer may be and still pick that point.
constexpr double kPointReach = 16;
// Tooltip spacing: kTooltipGap is handed to tooltipBox, and the paddings are added on each side of
// the text, so a 40×16 text gives a 56×24 box.
constexpr double kTooltipGap = 6;
constexpr double kTooltipPaddingX = 8;
constexpr double kTooltipPaddingY = 4;
constexpr double kTooltipRadius = 4;

// Traces the bar clockwise from its bottom-left corner: up the left side, a quarter arc for each
// top corner (180° to 90°, then 90° to 0°), down the right side and closed along the bottom, so
// only the top corners are rounded. For a 10-wide bar with radius 4, the straight part of the top
// runs from left+4 to right-4.
QPainterPath topRoundedBar(const Bar &bar)
{
    const QRectF &rect = bar.rect;
    const double r = bar.radius;
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + r);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(rect.right() - r, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

// Hover acceptance drives the hover handlers; accepting the left button makes a press or drag show
// the tooltip as well, which is how touch reaches it.
StatisticsChart::StatisticsChart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

// Equal figures change nothing. After a replacement, an index past the new count is cleared
// through setTooltipIndex, which signals on its own; an index still in range signals here because
// its text may now differ. For example, a tooltip at 10 with 7 new figures becomes -1.
void StatisticsChart::setFigures(const ChartFigures &figures)
{
    if (figures == m_figures)
        return;
    m_figures = figures;
    Q_EMIT figuresChanged();
    if (m_tooltipIndex >= m_figures.count())
        setTooltipIndex(-1);
    else if (m_tooltipIndex >= 0)
        Q_EMIT tooltipChanged();
    update();
}

void StatisticsChart::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    Q_EMIT fontChanged();
    update();
}

// Shared by all six colour setters, which is why they announce through the single colorsChanged
// signal.
void StatisticsChart::setColor(QColor &member, const QColor &color)
{
    if (color == member)
        return;
    member = color;
    Q_EMIT colorsChanged();
    update();
}

QString StatisticsChart::tooltipText() const
{
    // QList::value yields an empty string when the index lies past the tooltips list.
    return m_tooltipIndex >= 0 ? m_figures.tooltips.value(m_tooltipIndex) : QString();
}

double StatisticsChart::leftReserve() const
{
    return m_figures.isLine() ? kLineLeftReserve : kBarLeftReserve;
}

Plot StatisticsChart::plot() const
{
    return Plot::inItem(size(), leftReserve(), m_figures.count(), m_figures.maxY);
}

QList<QPointF> StatisticsChart::linePoints() const
{
    const Plot plot = this->plot();
    QList<QPointF> points;
    points.reserve(m_figures.count());
    for (qsizetype i = 0; i < m_figures.values.size(); ++i)
        points.append(plot.pointOf(i, m_figures.values.at(i)));
    return points;
}

void StatisticsChart::hoverEnterEvent(QHoverEvent *event)
{
    showTooltipAt(event->position());
}

void StatisticsChart::hoverMoveEvent(QHoverEvent *event)
{
    showTooltipAt(event->position());
}

void StatisticsChart::hoverLeaveEvent(QHoverEvent *)
{
    setTooltipIndex(-1);
}

void StatisticsChart::mousePressEvent(QMouseEvent *event)
{
    showTooltipAt(event->position());
    event->accept();
}

void StatisticsChart::mouseMoveEvent(QMouseEvent *event)
{
    showTooltipAt(event->position());
}

void StatisticsChart::showTooltipAt(QPointF position)
{
    const Plot plot = this->plot();
    if (m_figures.isLine()) {
        // The line chart answers only near a point, unlike bars below.
        setTooltipIndex(pointNear(linePoints(), position, kPointReach));
        return;
    }
    // A bar answers anywhere in its column, so a short one is as easy to reach as a tall one.
    const bool inColumn = position.y() >= plot.area().top() && position.y() <= plot.area().bottom();
    // Outside the plot's vertical span no bar is chosen, and the index becomes -1.
    setTooltipIndex(inColumn ? plot.slotAt(position.x()) : -1);
}

// Any index at or beyond the count collapses to -1. An unchanged index returns early, so moving
// within one bar emits nothing and causes no repaint.
void StatisticsChart::setTooltipIndex(qsizetype index)
{
    if (index >= m_figures.count())
        index = -1;
    if (index == m_tooltipIndex)
        return;
    m_tooltipIndex = index;
    Q_EMIT tooltipChanged();
    update();
}

void StatisticsChart::paint(QPainter *painter)
{
    // Empty figures paint nothing; this also keeps paintLine from calling first() and last() on an
    // empty point list.
    if (m_figures.count() == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(m_font);
    paintGrid(*painter);
    paintLeftLabels(*painter);
    paintBottomLabels(*painter);
    if (m_figures.isLine())
        paintLine(*painter);
    else
        paintBars(*painter);
    paintTooltip(*painter);
}

void StatisticsChart::paintGrid(QPainter &painter) const
{
    const Plot plot = this->plot();
    painter.setPen(QPen(m_gridColor, 1));
    for (const double value : gridValues(m_figures.maxY)) {
        // Whole pixels plus a half keep a one-unit line sharp.
        const double y = std::round(plot.yOf(value)) + 0.5;
        painter.drawLine(QPointF(plot.area().left(), y), QPointF(plot.area().right(), y));
    }
}

// Each label's box runs from x 0 to the reserve less the margin and is centred on its value's y,
// so the right-aligned numbers end in one column beside the plot.
void StatisticsChart::paintLeftLabels(QPainter &painter) const
{
    const Plot plot = this->plot();
    const QFontMetricsF metrics(m_font);
    painter.setPen(m_labelColor);
    for (const int value : chart_figures::leftLabelValues(m_figures.maxY)) {
        const double y = plot.yOf(value);
        const QRectF box(
            0, y - metrics.height() / 2, leftReserve() - kLeftLabelMargin, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
}

void StatisticsChart::paintBottomLabels(QPainter &painter) const
{
    const Plot plot = this->plot();
    const QFontMetricsF metrics(m_font);
    QList<LabelSlot> slots;
    slots.reserve(m_figures.bottomLabels.size());
    for (qsizetype i = 0; i < m_figures.bottomLabels.size(); ++i) {
        const QString &text = m_figures.bottomLabels.at(i);
        // An empty label takes no width, so it never crowds out its neighbours when visibleLabels
        // chooses which labels fit.
        slots.append({ plot.centreX(i), text.isEmpty() ? 0.0 : metrics.horizontalAdvance(text) });
    }
    painter.setPen(m_labelColor);
    const double top = plot.area().bottom() + kLabelGap;
    // Only the indices visibleLabels returns are drawn; labelLeft places each box within 0 and the
    // item width.
    for (const qsizetype i : visibleLabels(slots, 0, width(), kLabelSpacing)) {
        const double left = labelLeft(slots.at(i), 0, width());
        painter.drawText(QRectF(left, top, slots.at(i).width, metrics.height()), Qt::AlignCenter,
            m_figures.bottomLabels.at(i));
    }
}

void StatisticsChart::paintBars(QPainter &painter) const
{
    const Plot plot = this->plot();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_barColor);
    for (qsizetype i = 0; i < m_figures.values.size(); ++i) {
        // barOf may give no bar for a position, and then nothing is drawn there.
        if (const auto bar = barOf(plot, i, m_figures.values.at(i), m_figures.barWidth))
            painter.drawPath(topRoundedBar(*bar));
    }
}

void StatisticsChart::paintLine(QPainter &painter) const
{
    const Plot plot = this->plot();
    const QList<QPointF> points = linePoints();
    // The curve starts at the first point and follows the segments monotoneCurve builds between
    // consecutive points.
    QPainterPath curve(points.first());
    for (const CubicSegment &segment : monotoneCurve(points))
        curve.cubicTo(segment.control1, segment.control2, segment.end);

    // The fill copies the curve and closes it down to the plot bottom under the last and then the
    // first point; it is filled before the stroke so the line lies on top.
    QPainterPath area = curve;
    area.lineTo(points.last().x(), plot.area().bottom());
    area.lineTo(points.first().x(), plot.area().bottom());
    area.closeSubpath();
    QColor areaColor = m_lineColor;
    areaColor.setAlphaF(float(areaColor.alphaF() * kAreaOpacity));
    painter.fillPath(area, areaColor);

    QPen pen(m_lineColor, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(curve, pen);

    // A single day has no line to draw, only its point.
    if (!m_figures.showsDots && points.size() > 1)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_lineColor);
    for (const QPointF &point : points)
        painter.drawEllipse(point, kDotRadius, kDotRadius);
}

void StatisticsChart::paintTooltip(QPainter &painter) const
{
    if (m_tooltipIndex < 0)
        return;
    const Plot plot = this->plot();
    // For a bar chart the tooltip is lifted to the top of the bar when barOf gives one, otherwise
    // it stays at the value's point.
    const double value = m_figures.values.value(m_tooltipIndex);
    QPointF anchor = plot.pointOf(m_tooltipIndex, value);
    if (!m_figures.isLine()) {
        if (const auto bar = barOf(plot, m_tooltipIndex, value, m_figures.barWidth))
            anchor.setY(bar->rect.top());
    }
    // The bold font is used both to measure and to draw, so the box fits the text exactly.
    QFont bold = m_font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const QString text = tooltipText();
    const QSizeF boxSize(metrics.horizontalAdvance(text) + 2 * kTooltipPaddingX,
        metrics.height() + 2 * kTooltipPaddingY);
    // tooltipBox receives the whole item rectangle as the space the box is placed within.
    const QRectF box = tooltipBox(anchor, boxSize, QRectF(QPointF(0, 0), size()), kTooltipGap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_tooltipColor);
    painter.drawRoundedRect(box, kTooltipRadius, kTooltipRadius);
    painter.setFont(bold);
    painter.setPen(m_tooltipTextColor);
    painter.drawText(box, Qt::AlignCenter, text);
}
