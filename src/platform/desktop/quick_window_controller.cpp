#include "quick_window_controller.h"

#include <stdexcept>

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
    QWindow &window = requireWindow();
    if (window.flags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        window.setFlag(Qt::WindowStaysOnTopHint, onTop);
}
