#pragma once

#include "platform/window_controller.h"

#include <QPointer>
#include <QWindow>

// The store's window calls on the real top-level window. Until the window exists, showing
// and focusing fail with a description, which the caller logs; the on-top state is kept and
// applied when the window arrives, as the settings may load while the window is still
// being built.
class QuickWindowController final : public WindowController
{
public:
    void setWindow(QWindow *window);
    QWindow *window() const { return m_window; }

    void show() override;
    void focus() override;
    void setAlwaysOnTop(bool onTop) override;

private:
    QWindow &requireWindow() const;
    void applyAlwaysOnTop();

    QPointer<QWindow> m_window;
    bool m_alwaysOnTop = false;
};
