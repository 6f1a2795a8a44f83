#include "pointer_moves.h"

#include <QCoreApplication>
#include <QEvent>

PointerMoves::PointerMoves(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PointerMoves::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window system's moves reach a window as mouse moves; the hover that Qt Quick
    // hands to an item appearing under a still pointer goes to the item directly.
    if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
        ++m_count;
        Q_EMIT countChanged();
    }
    return false;
}
