#pragma once

#include "platform/tray_notifier.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWindow>

#include <functional>

// The desktop side of the application root: the tray icon with its menu, and the close
// button hiding the window to the tray. The program ends only through exitApp(), the tray's
// "退出": the quit shortcut on the window, the session manager and any other request to
// quit the application take the same way. Its tray icon also shows the notifications on
// Windows.
class MyAppState : public QObject, public TrayMessages
{
    Q_OBJECT

public:
    // `beforeExit` runs on the way out, before the program ends: it finishes pending writes.
    MyAppState(QWindow &window, const QString &iconPath, std::function<void()> beforeExit,
        QObject *parent = nullptr);
    ~MyAppState() override;

    void showFromTray();
    // Removes the tray icon, runs `beforeExit` and ends the program. Runs once.
    void exitApp();
    bool hasTray() const { return m_tray != nullptr; }

    bool canShowMessages() const override;
    void showMessage(const QString &title, const QString &body) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initSystemTray(const QString &iconPath);

    QPointer<QWindow> m_window;
    std::function<void()> m_beforeExit;
    QMenu m_menu;
    QSystemTrayIcon *m_tray = nullptr;
    bool m_exiting = false;
};
