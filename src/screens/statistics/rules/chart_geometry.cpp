#include "chart_geometry.h"

#include "chart_figures.h"

#include <algorithm>
#include <cmath>

namespace chart_geometry {

namespace {

constexpr double kMaxRadius = 4;

bool overlaps(double left, double right, const QList<std::pair<double, double>> &placed, double gap)
{
    return std::any_of(placed.cbegin(), placed.cend(),
        [&](const auto &other) { return left < other.second + gap && other.first < right + gap; });
}

} // namespace

Plot::Plot(QRectF area, qsizetype count, double maxY)
    : m_area(area)
    , m_count(std::max<qsizetype>(count, 1))
    , m_maxY(maxY > 0 ? maxY : 1)
{
}

Plot Plot::inItem(QSizeF size, double leftReserve, qsizetype count, double maxY)
{
    const double width = std::max(0.0, size.width() - leftReserve);
    const double height = std::max(0.0, size.height() - kTopReserve - kBottomReserve);
    return Plot(QRectF(leftReserve, kTopReserve, width, height), count, maxY);
}

double Plot::slotWidth() const
{
    return m_area.width() / double(m_count);
}

double Plot::centreX(qsizetype i) const
{
    return m_area.left() + (double(i) + 0.5) * slotWidth();
}

double Plot::yOf(double value) const
{
    const double clamped = std::clamp(value, 0.0, m_maxY);
    return m_area.bottom() - clamped / m_maxY * m_area.height();
}

qsizetype Plot::slotAt(double x) const
{
    if (x < m_area.left() || x >= m_area.right() || slotWidth() <= 0)
        return -1;
    const auto slot = qsizetype(std::floor((x - m_area.left()) / slotWidth()));
    return std::min(slot, m_count - 1);
}

double barWidthIn(const Plot &plot, double preferredWidth)
{
    return std::min(preferredWidth, std::max(1.0, plot.slotWidth() - kBarGap));
}

std::optional<Bar> barOf(const Plot &plot, qsizetype i, double value, double preferredWidth)
{
    if (!(value > 0))
        return std::nullopt;
    const double width = barWidthIn(plot, preferredWidth);
    const double top = std::min(plot.yOf(value), plot.area().bottom() - 1.0);
    const double height = plot.area().bottom() - top;
    const double radius = std::min({ kMaxRadius, width / 2, height });
    return Bar { QRectF(plot.centreX(i) - width / 2, top, width, height), radius };
}

QList<double> gridValues(int maxY)
{
    const QList<int> labels = chart_figures::leftLabelValues(maxY);
    return QList<double>(labels.begin(), labels.end());
}

QList<CubicSegment> monotoneCurve(const QList<QPointF> &points)
{
    const qsizetype n = points.size();
    if (n < 2)
        return {};
    QList<double> slopes(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const double dx = points[k + 1].x() - points[k].x();
        slopes[k] = dx > 0 ? (points[k + 1].y() - points[k].y()) / dx : 0.0;
    }
    // Tangents: the mean of the neighbouring slopes, flat at a peak, a trough or a plateau.
    QList<double> tangents(n);
    tangents[0] = slopes[0];
    tangents[n - 1] = slopes[n - 2];
    for (qsizetype k = 1; k + 1 < n; ++k)
        tangents[k] = slopes[k - 1] * slopes[k] > 0 ? (slopes[k - 1] + slopes[k]) / 2 : 0.0;
    // Tangents steeper than three times the slope of their segment would overshoot.
    for (qsizetype k = 0; k + 1 < n; ++k) {
        if (slopes[k] == 0) {
            tangents[k] = tangents[k + 1] = 0;
            continue;
        }
        const double alpha = tangents[k] / slopes[k];
        const double beta = tangents[k + 1] / slopes[k];
        const double length = alpha * alpha + beta * beta;
        if (length > 9) {
            const double scale = 3 / std::sqrt(length);
            tangents[k] = scale * alpha * slopes[k];
            tangents[k + 1] = scale * beta * slopes[k];
        }
    }
    QList<CubicSegment> segments;
    segments.reserve(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        const double third = (points[k + 1].x() - points[k].x()) / 3;
        segments.append({ points[k] + QPointF(third, tangents[k] * third),
            points[k + 1] - QPointF(third, tangents[k + 1] * third), points[k + 1] });
    }
    return segments;
}

double labelLeft(const LabelSlot &label, double minX, double maxX)
{
    const double left = label.centre - label.width / 2;
    return std::max(minX, std::min(left, maxX - label.width));
}

QList<qsizetype> visibleLabels(const QList<LabelSlot> &labels, double minX, double maxX, double gap)
{
    QList<qsizetype> order;
    for (qsizetype i = labels.size() - 1; i >= 0; --i) {
        if (labels[i].width > 0) {
            order.append(i);
            break;
        }
    }
    if (order.isEmpty())
        return {};
    for (qsizetype i = 0; i < order.first(); ++i) {
        if (labels[i].width > 0)
            order.append(i);
    }
    QList<std::pair<double, double>> placed;
    QList<qsizetype> visible;
    for (const qsizetype i : std::as_const(order)) {
        const double left = labelLeft(labels[i], minX, maxX);
        const double right = left + labels[i].width;
        if (overlaps(left, right, placed, gap))
            continue;
        placed.append({ left, right });
        visible.append(i);
    }
    std::sort(visible.begin(), visible.end());
    return visible;
}

qsizetype pointNear(const QList<QPointF> &points, QPointF position, double radius)
{
    qsizetype nearest = -1;
    double nearestDistance = radius;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double distance
            = std::hypot(points[i].x() - position.x(), points[i].y() - position.y());
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QRectF tooltipBox(QPointF anchor, QSizeF size, QRectF bounds, double gap)
{
    double top = anchor.y() - gap - size.height();
    if (top < bounds.top())
        top = anchor.y() + gap;
    top = std::max(bounds.top(), std::min(top, bounds.bottom() - size.height()));
    double left = anchor.x() - size.width() / 2;
    left = std::max(bounds.left(), std::min(left, bounds.right() - size.width()));
    return QRectF(left, top, size.width(), size.height());
}

} // namespace chart_geometry
