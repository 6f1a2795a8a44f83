/*
 * Forwards window calls to a top-level window that is set later. The on-top wish is kept in
 * m_alwaysOnTop and applied again by setWindow(), so setAlwaysOnTop(true) called before the window
 * exists takes effect once the window arrives.
 */
#include "quick_window_controller.h"

#include <stdexcept>

void QuickWindowController::setWindow(QWindow *window)
{
    m_window = window;
    applyAlwaysOnTop();
}

QWindow &QuickWindowController::requireWindow() const
{
    if (!m_window)
        throw std::runtime_error("the main window does not exist");
    return *m_window;
}

void QuickWindowController::show()
{
    QWindow &window = requireWindow();
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

void QuickWindowController::focus()
{
    requireWindow().requestActivate();
}

void QuickWindowController::setAlwaysOnTop(bool onTop)
{
    m_alwaysOnTop = onTop;
    applyAlwaysOnTop();
}

void QuickWindowController::applyAlwaysOnTop()
{
    // Changes the flag only when it differs from the wish, and does nothing while there is no
    // window.
    if (m_window && m_window->flags().testFlag(Qt::WindowStaysOnTopHint) != m_alwaysOnTop)
        m_window->setFlag(Qt::WindowStaysOnTopHint, m_alwaysOnTop);
}
