#pragma once

#include "platform/window_controller.h"

#include <QPointer>
#include <QWindow>

// The store's window calls on the real top-level window. Until the window exists every
// call fails with a description, which the caller logs.
class QuickWindowController final : public WindowController
{
public:
    void setWindow(QWindow *window) { m_window = window; }
    QWindow *window() const { return m_window; }

    void show() override;
    void focus() override;
    void setAlwaysOnTop(bool onTop) override;

private:
    QWindow &requireWindow() const;

    QPointer<QWindow> m_window;
};
