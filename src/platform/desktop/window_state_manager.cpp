/*
 * Saves the window's geometry through window_state::save in two ways. Each move or resize restarts
 * a 300 ms single-shot timer, so a drag saves once, 300 ms after its last event. State changes
 * save at once.
 */
#include "window_state_manager.h"

#include "models/window_state.h"

#include <QEvent>

WindowStateManager::WindowStateManager(QWindow &window, Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_preferences(preferences)
    , m_lastState(window.windowState())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    connect(&m_settle, &QTimer::timeout, this, &WindowStateManager::saveWindowState);
    connect(
        &m_window, &QWindow::windowStateChanged, this, &WindowStateManager::onWindowStateChanged);
    m_window.installEventFilter(this);
}

void WindowStateManager::saveWindowState()
{
    window_state::save(
        m_preferences, QRectF(m_window.geometry()), m_window.windowState() == Qt::WindowMaximized);
}

void WindowStateManager::saveIfPending()
{
    // With no move or resize waiting, the last save is already current.
    if (!m_settle.isActive())
        return;
    m_settle.stop();
    saveWindowState();
}

bool WindowStateManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && m_window.isVisible() && m_window.windowState() != Qt::WindowMinimized)
        m_settle.start();
    return QObject::eventFilter(watched, event);
}

void WindowStateManager::onWindowStateChanged(Qt::WindowState state)
{
    // m_lastState is updated even on minimising, so a later restore sees Minimized as the previous
    // state and saves. For example, Normal to Minimized to Normal saves once.
    const Qt::WindowState previous = std::exchange(m_lastState, state);
    if (state == Qt::WindowMinimized)
        return;
    // Maximising, leaving the maximised state, and coming back from the taskbar all save.
    if (state == Qt::WindowMaximized || previous == Qt::WindowMaximized
        || previous == Qt::WindowMinimized)
        saveWindowState();
}
