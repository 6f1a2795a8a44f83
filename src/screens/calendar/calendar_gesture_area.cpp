#include "calendar_gesture_area.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

// Lies over the calendar's children and takes every wheel step over them for the area, so the
// week's columns do not scroll while the wheel pages. Presses pass through.
class WheelLayer : public QQuickItem
{
public:
    explicit WheelLayer(CalendarGestureArea *area)
        : QQuickItem(area)
        , m_area(area)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZ(std::numeric_limits<qreal>::max());
    }

protected:
    void wheelEvent(QWheelEvent *event) override { m_area->wheel(event); }

private:
    CalendarGestureArea *m_area;
};

} // namespace

CalendarGestureArea::CalendarGestureArea(QQuickItem *parent)
    : QQuickItem(parent)
    , m_wheelLayer(new WheelLayer(this))
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void CalendarGestureArea::wheel(QWheelEvent *event)
{
    event->accept();
    if (const int steps = m_wheel.scroll(event->angleDelta().y(), event->phase()))
        Q_EMIT paged(steps);
}

bool CalendarGestureArea::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    if (!event->isPointerEvent())
        return false;
    auto *pointerEvent = static_cast<QPointerEvent *>(event);
    if (!pointerEvent->isBeginEvent() && !pointerEvent->isUpdateEvent()
        && !pointerEvent->isEndEvent())
        return false;
    return follow(pointerEvent);
}

void CalendarGestureArea::mousePressEvent(QMouseEvent *event)
{
    follow(event);
    event->accept();
}

void CalendarGestureArea::mouseMoveEvent(QMouseEvent *event)
{
    follow(event);
}

void CalendarGestureArea::mouseReleaseEvent(QMouseEvent *event)
{
    follow(event);
}

void CalendarGestureArea::mouseUngrabEvent()
{
    if (m_drag == Drag::swipe)
        reset();
}

void CalendarGestureArea::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        reset();
        return;
    }
    follow(event);
    event->accept();
}

void CalendarGestureArea::touchUngrabEvent()
{
    if (m_drag == Drag::swipe)
        reset();
}

void CalendarGestureArea::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_wheelLayer->setSize(newGeometry.size());
}

void CalendarGestureArea::reset()
{
    m_drag = Drag::none;
}

bool CalendarGestureArea::follow(QPointerEvent *event)
{
    // A second finger is a gesture of its own, which the calendar does not know.
    if (event->pointCount() != 1) {
        reset();
        return false;
    }
    QEventPoint &point = event->point(0);
    const QPointF position = point.scenePosition();
    const quint64 timestamp = event->timestamp();
    switch (point.state()) {
    case QEventPoint::State::Pressed:
        m_drag = Drag::pending;
        m_pressPosition = position;
        m_velocity.press(position.x(), timestamp);
        return false;
    case QEventPoint::State::Updated:
    case QEventPoint::State::Stationary: {
        if (m_drag == Drag::none || m_drag == Drag::notMine)
            return false;
        m_velocity.move(position.x(), timestamp);
        if (m_drag == Drag::pending) {
            const QPointF moved = position - m_pressPosition;
            const int threshold = QGuiApplication::styleHints()->startDragDistance();
            const bool sideways = qAbs(moved.x()) > threshold && qAbs(moved.x()) > qAbs(moved.y());
            const bool upOrDown = qAbs(moved.y()) > threshold && qAbs(moved.y()) >= qAbs(moved.x());
            if (upOrDown)
                m_drag = Drag::notMine;
            if (!sideways)
                return false;
            // Taken from the child: its tap is cancelled and its list stops following.
            m_drag = Drag::swipe;
            event->clearPassiveGrabbers(point);
            event->setExclusiveGrabber(point, this);
            setKeepMouseGrab(true);
            setKeepTouchGrab(true);
        }
        return true;
    }
    case QEventPoint::State::Released: {
        const bool swiped = m_drag == Drag::swipe;
        if (swiped) {
            const double velocity = m_velocity.release(position.x(), timestamp);
            setKeepMouseGrab(false);
            setKeepTouchGrab(false);
            reset();
            if (const int steps = calendar::pagesForRelease(velocity))
                Q_EMIT paged(steps);
            return true;
        }
        reset();
        return false;
    }
    case QEventPoint::State::Unknown:
        break;
    }
    return false;
}
