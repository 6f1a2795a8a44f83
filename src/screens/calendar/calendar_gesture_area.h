#pragma once

#include "screens/calendar/rules/calendar_gestures.h"

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPointerEvent;

// The calendar's body, which pages by a horizontal swipe or the mouse wheel and asks for it
// through paged(). It watches the presses that reach its children: a press that stays within
// the drag threshold remains the child's tap, a drag that goes up or down first remains the
// child's scrolling, and a drag that goes sideways first is taken over here and pages when it
// is let go with velocity. Wheel steps over the body never reach the children.
class CalendarGestureArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CalendarGestureArea(QQuickItem *parent = nullptr);

    // Called by the layer above the children that catches the wheel.
    void wheel(QWheelEvent *event);

Q_SIGNALS:
    // Positive steps go on, negative ones back.
    void paged(int steps);

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Follows one pointer through press, moves and release; true when the event is the
    // swipe's and must not reach the children.
    bool follow(QPointerEvent *event);
    void reset();

    enum class Drag { none, pending, swipe, notMine };

    QQuickItem *m_wheelLayer;
    Drag m_drag = Drag::none;
    QPointF m_pressPosition;
    calendar::ReleaseVelocity m_velocity;
    calendar::WheelPager m_wheel;
};
