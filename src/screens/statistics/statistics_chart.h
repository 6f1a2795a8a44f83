#pragma once

#include "screens/statistics/rules/chart_figures.h"
#include "screens/statistics/rules/chart_geometry.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// One chart of the statistics page, a bar or a line chart as its figures say: grid lines every
// quarter of the axis, whole-number labels on the left, the labels that fit under the plot,
// and a tooltip for the bar or point under the pointer or finger. Every position and every
// choice of what to draw comes from chart_geometry; this item only paints it.
class StatisticsChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChartFigures figures READ figures WRITE setFigures NOTIFY figuresChanged)
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor tooltipColor READ tooltipColor WRITE setTooltipColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor tooltipTextColor READ tooltipTextColor WRITE setTooltipTextColor NOTIFY
            colorsChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // The position whose tooltip shows, or -1.
    Q_PROPERTY(int tooltipIndex READ tooltipIndex NOTIFY tooltipChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY tooltipChanged)

public:
    explicit StatisticsChart(QQuickItem *parent = nullptr);

    ChartFigures figures() const { return m_figures; }
    void setFigures(const ChartFigures &figures);
    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor &color) { setColor(m_barColor, color); }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color) { setColor(m_lineColor, color); }
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &color) { setColor(m_gridColor, color); }
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color) { setColor(m_labelColor, color); }
    QColor tooltipColor() const { return m_tooltipColor; }
    void setTooltipColor(const QColor &color) { setColor(m_tooltipColor, color); }
    QColor tooltipTextColor() const { return m_tooltipTextColor; }
    void setTooltipTextColor(const QColor &color) { setColor(m_tooltipTextColor, color); }
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    int tooltipIndex() const { return int(m_tooltipIndex); }
    QString tooltipText() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void figuresChanged();
    void colorsChanged();
    void fontChanged();
    void tooltipChanged();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setColor(QColor &member, const QColor &color);
    void showTooltipAt(QPointF position);
    void setTooltipIndex(qsizetype index);
    double leftReserve() const;
    chart_geometry::Plot plot() const;
    QList<QPointF> linePoints() const;
    void paintGrid(QPainter &painter) const;
    void paintLeftLabels(QPainter &painter) const;
    void paintBottomLabels(QPainter &painter) const;
    void paintBars(QPainter &painter) const;
    void paintLine(QPainter &painter) const;
    void paintTooltip(QPainter &painter) const;

    ChartFigures m_figures;
    QColor m_barColor;
    QColor m_lineColor;
    QColor m_gridColor;
    QColor m_labelColor;
    QColor m_tooltipColor;
    QColor m_tooltipTextColor;
    QFont m_font;
    qsizetype m_tooltipIndex = -1;
};
