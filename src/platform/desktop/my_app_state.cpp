/*
 * Keeps the main window alive behind a tray icon and sends every way of quitting into exitApp().
 * The constructor builds the tray and then filters the window's and the application's events.
 * Close hides or minimises the window, while the quit shortcut and any Quit sent to the
 * application go to exitApp(). exitApp() sets m_exiting, and from then on Quit and Close events
 * pass through unfiltered. Whether the tray was built decides both how close behaves and whether
 * notifications can be shown.
 */
#include "my_app_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QSessionManager>

#include <stdexcept>

MyAppState::MyAppState(
    QWindow &window, const QString &iconPath, std::function<void()> beforeExit, QObject *parent)
    : QObject(parent)
    , m_window(&window)
    , m_beforeExit(std::move(beforeExit))
{
    initSystemTray(iconPath);
    window.installEventFilter(this);
    // A quit asked of the application itself (the session manager's end of the session, the
    // platform) would otherwise be refused by the window, which only hides on close.
    QCoreApplication::instance()->installEventFilter(this);
#ifndef QT_NO_SESSIONMANAGER
    // Ending the session takes the same exit path, so `beforeExit` also runs then.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MyAppState::exitApp);
#endif
}

MyAppState::~MyAppState()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // The window is held by a guarded pointer, which is null here if the window was destroyed
    // first.
    if (m_window)
        m_window->removeEventFilter(this);
}

void MyAppState::initSystemTray(const QString &iconPath)
{
    // Each failed check throws, so every failure reaches the one warning below. m_tray is set only
    // at the end, so after any failure it stays null and the close button minimises instead of
    // hiding.
    try {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            throw std::runtime_error("no system tray is available");
        if (!QFile::exists(iconPath))
            throw std::runtime_error("icon file not found: " + iconPath.toStdString());
        auto *tray = new QSystemTrayIcon(QIcon(iconPath), this);
        tray->setToolTip(QStringLiteral("Orvella"));
        QAction *show = m_menu.addAction(QStringLiteral("显示窗口"));
        show->setObjectName(QStringLiteral("show_window"));
        m_menu.addSeparator();
        QAction *exit = m_menu.addAction(QStringLiteral("退出"));
        exit->setObjectName(QStringLiteral("exit_app"));
        connect(show, &QAction::triggered, this, &MyAppState::showFromTray);
        connect(exit, &QAction::triggered, this, &MyAppState::exitApp);
        tray->setContextMenu(&m_menu);
        connect(tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    showFromTray();
            });
        tray->show();
        m_tray = tray;
    } catch (const std::exception &error) {
        qWarning().noquote() << QStringLiteral("初始化系统托盘失败: ")
                + QString::fromStdString(error.what());
    }
}

void MyAppState::showFromTray()
{
    if (!m_window)
        return;
    // Clears only the minimised bit and keeps the rest: a window that is both maximised and
    // minimised comes back maximised.
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

bool MyAppState::canShowMessages() const
{
    return m_tray && QSystemTrayIcon::supportsMessages();
}

void MyAppState::showMessage(const QString &title, const QString &body)
{
    if (m_tray)
        m_tray->showMessage(title, body, m_tray->icon());
}

void MyAppState::exitApp()
{
    // The tray menu, the session manager, the quit shortcut and the Quit event can each reach
    // this; the flag makes `beforeExit` run once.
    if (m_exiting)
        return;
    m_exiting = true;
    if (m_tray)
        m_tray->hide();
    if (m_beforeExit)
        m_beforeExit();
    QApplication::quit();
}

namespace {

// Ctrl+Q everywhere, and whatever else the platform binds to quitting.
bool isQuitShortcut(const QKeyEvent &event)
{
    return event.matches(QKeySequence::Quit)
        || event.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
}

} // namespace

bool MyAppState::eventFilter(QObject *watched, QEvent *event)
{
    // Any Quit that reaches the application before exitApp() has run is taken over by it; once
    // m_exiting is set, Quit passes on and ends the event loop.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !m_exiting) {
        exitApp();
        return true;
    }
    // The window's own quit shortcut: without a tray, the only way to end the program.
    if (watched == m_window && event->type() == QEvent::KeyPress
        && isQuitShortcut(*static_cast<QKeyEvent *>(event))) {
        exitApp();
        return true;
    }
    // While exiting, closes go through so the window can really close.
    if (watched == m_window && event->type() == QEvent::Close && !m_exiting) {
        event->ignore();
        // Without a tray nothing could bring a hidden window back, so the window goes to
        // the taskbar instead.
        if (m_tray)
            m_window->hide();
        else
            m_window->showMinimized();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
