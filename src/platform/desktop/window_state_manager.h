#pragma once

#include <QObject>
#include <QTimer>
#include <QWindow>

class Preferences;

// Saves the window's rectangle and maximised flag after a finished move or resize and on
// maximise, un-maximise and restore. Minimising and focus changes save nothing.
class WindowStateManager : public QObject
{
    Q_OBJECT

public:
    WindowStateManager(QWindow &window, Preferences &preferences, QObject *parent = nullptr);

    void saveWindowState();
    // A move or resize whose save still waits for the window to settle is saved now, as the
    // program is about to end.
    void saveIfPending();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onWindowStateChanged(Qt::WindowState state);

    QWindow &m_window;
    Preferences &m_preferences;
    // Move and resize events arrive continuously while the user drags; the save waits
    // until they have stopped for a moment, which is when the move or resize is finished.
    QTimer m_settle;
    Qt::WindowState m_lastState;
};
