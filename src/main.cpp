#include "app_setup.h"
#include "command_line.h"
#include "models/window_state.h"
#include "platform/asset_folder.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/my_app_state.h"
#include "platform/desktop/quick_window_controller.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/single_instance.h"
#include "platform/desktop/window_state_manager.h"
#include "platform/notifier.h"
#include "platform/preferences.h"
#include "platform/windows_run_key.h"
#include "platform/xdg_autostart.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"
#include "qml_stores.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {

std::unique_ptr<LaunchAtStartup> createLaunchAtStartup()
{
#if defined(Q_OS_WIN)
    return std::make_unique<WindowsRunKey>();
#else
    return std::make_unique<XdgAutostart>();
#endif
}

void showWithOptions(QWindow &window, const WindowOptions &options)
{
    window.setTitle(options.title);
    window.setMinimumSize(options.minimumSize);
    window.resize(options.size);
    if (options.centered) {
        const QRect screen = window.screen()->availableGeometry();
        window.setPosition(
            screen.center() - QPoint(options.size.width(), options.size.height()) / 2);
    }
    window.show();
}

void onWindowReady(
    QWindow &window, const std::optional<SavedWindowState> &saved, const QString &iconPath)
{
    window.show();
    window.requestActivate();
    if (saved && saved->maximized)
        window.showMaximized();
    else if (saved && saved->bounds)
        window.setGeometry(saved->bounds->toRect());
    const QIcon icon(iconPath);
    if (icon.availableSizes().isEmpty())
        qWarning().noquote() << QStringLiteral("cannot read the program icon ") + iconPath;
    window.setIcon(icon);
}

} // namespace

int main(int argc, char *argv[])
{
    // An export or import from the command line runs without a window, or a display.
    if (const std::optional<int> exitCode = command_line::runCommand(argc, argv))
        return *exitCode;
    renderOnGuiThread();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvella"));
    QApplication::setApplicationName(QStringLiteral("Orvella"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELLA_VERSION));
    // Docks and task bars match the window to the installed launcher entry orvella.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvella"));
    // Closing the window hides it to the tray; only the tray's "退出" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    setUpLookAndFeel(app);

    // A second start hands over to the running program before it reads or writes anything.
    SingleInstance singleInstance(DataFolder().path());
    switch (singleInstance.claim()) {
    case SingleInstance::Claim::running:
        break;
    case SingleInstance::Claim::handedOver:
        return 0;
    case SingleInstance::Claim::noAnswer:
        return 1;
    }

    SystemClock clock;
    TodoProvider todoProvider(clock, DataFolder());
    // The to-do file is decoded on a second core while the window's pages compile.
    todoProvider.startReadingTodos();

    // Made once the tray exists, whose icon shows them on Windows.
    std::unique_ptr<Notifier> notifier;
    QuickWindowController windowController;
    Preferences preferences;
    const std::optional<SavedWindowState> savedState = window_state::load(preferences);
    const WindowOptions options = window_state::optionsFor(savedState);
    const QString iconPath
        = assetFilePath(QApplication::applicationDirPath(), QStringLiteral("app_icon.ico"));

    todoProvider.setWindowController(&windowController);

    const std::unique_ptr<LaunchAtStartup> launchAtStartup = createLaunchAtStartup();
    SettingsProvider settingsProvider(preferences, *launchAtStartup, &windowController,
        { QApplication::applicationName(), QApplication::applicationFilePath() });

    KanbanProvider kanbanProvider(clock, DataFolder());

    useStores(todoProvider, settingsProvider, kanbanProvider);
    QQmlApplicationEngine engine;
    addModuleImportPath(engine);
    const std::unique_ptr<QQuickWindow> window = createMainWindow(engine);
    if (!window)
        return 1;
    windowController.setWindow(window.get());
    showWithOptions(*window, options);
    onWindowReady(*window, savedState, iconPath);
    WindowStateManager windowStateManager(*window, preferences);
    todoProvider.loadTodos();
    kanbanProvider.loadBoard();

    // Every way out (the tray's "退出", Ctrl+Q, a quit signal, the session's end) writes a
    // window state still waiting to settle and finishes the stores' writes first.
    MyAppState appState(*window, iconPath, [&] {
        windowStateManager.saveIfPending();
        todoProvider.waitForWrites();
        kanbanProvider.waitForWrites();
    });
    notifier = createDesktopNotifier(appState);
    todoProvider.setNotifier(notifier.get());
    QObject::connect(
        &singleInstance, &SingleInstance::showRequested, &appState, &MyAppState::showFromTray);
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &appState, &MyAppState::exitApp);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&] {
        todoProvider.waitForWrites();
        kanbanProvider.waitForWrites();
    });
    return QApplication::exec();
}
