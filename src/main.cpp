#include "app_setup.h"
#include "command_line.h"
#include "models/window_state.h"
#include "platform/asset_folder.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_notifier.h"
#include "platform/desktop/keychain_secret_store.h"
#include "platform/desktop/my_app_state.h"
#include "platform/desktop/quick_window_controller.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/single_instance.h"
#include "platform/desktop/window_state_manager.h"
#include "platform/home_folder.h"
#include "platform/network_http_transport.h"
#include "platform/notifier.h"
#include "platform/preferences.h"
#include "platform/qt_network_watch.h"
#include "platform/windows_run_key.h"
#include "platform/xdg_autostart.h"
#include "providers/file_notices.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"
#include "qml_stores.h"
#include "screens/settings/sync_settings_view.h"
#include "storage/unsaved_rescue.h"
#include "sync/ics_command_runner.h"
#include "sync/sync_controller.h"
#include "sync/sync_state_file.h"
#include "sync/todo_sync_round.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWaitForFirstFrame = 2s;

std::unique_ptr<LaunchAtStartup> createLaunchAtStartup()
{
#if defined(Q_OS_WIN)
    return std::make_unique<WindowsRunKey>();
#else
    return std::make_unique<XdgAutostart>();
#endif
}

// The screens' available geometries, the primary first.
QList<QRect> availableScreenGeometries()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {};
    QList<QRect> screens { primary->availableGeometry() };
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.append(screen->availableGeometry());
    }
    return screens;
}

// The saved state with its rectangle on a screen of this machine: the screens may have
// changed since, and the stored text may have been written elsewhere.
std::optional<SavedWindowState> loadWindowStateOnScreens(const Preferences &preferences)
{
    std::optional<SavedWindowState> saved = window_state::load(preferences);
    if (saved && saved->bounds) {
        saved->bounds
            = QRectF(window_state::placeOnScreens(*saved->bounds, availableScreenGeometries()));
    }
    return saved;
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

// Set before the window maps: reading the icon file then delays no frame, and the desktop
// shows the program's icon from the start.
void setProgramIcon(QWindow &window, const QString &iconPath)
{
    const QIcon icon(iconPath);
    if (icon.availableSizes().isEmpty())
        qWarning().noquote() << QStringLiteral("cannot read the program icon ") + iconPath;
    window.setIcon(icon);
}

void onWindowReady(QWindow &window, const std::optional<SavedWindowState> &saved)
{
    window.show();
    window.requestActivate();
    if (saved && saved->maximized)
        window.showMaximized();
    else if (saved && saved->bounds)
        window.setGeometry(saved->bounds->toRect());
}

// Said on the terminal and, where there is a desktop, in a window: a program started from a
// launcher has no terminal to read.
void reportMissingHomeFolder()
{
    const QString message = home_folder::missingText();
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Orvella"), message);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything asks the platform for a folder under the home folder.
    const bool hasHomeFolder = home_folder::settle();
    // An export or import from the command line runs without a window, or a display.
    if (const std::optional<int> exitCode = command_line::runCommand(argc, argv, hasHomeFolder))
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

    if (!hasHomeFolder) {
        reportMissingHomeFolder();
        return 2;
    }

    // A second start hands over to the running program before it reads or writes anything.
    SingleInstance singleInstance(DataFolder().path());
    switch (singleInstance.claim()) {
    case SingleInstance::Claim::running:
        break;
    case SingleInstance::Claim::handedOver:
        return 0;
    }

    SystemClock clock;
    TodoProvider todoProvider(clock, DataFolder());
    // The to-do file and the sync state are decoded on other cores while the window's pages
    // compile.
    todoProvider.startReadingTodos();
    SyncStateFile syncStateFile(&SyncStateFile::defaultFolder);
    syncStateFile.startLoading();

    // Made once the tray exists, whose icon shows them on Windows.
    std::unique_ptr<Notifier> notifier;
    QuickWindowController windowController;
    Preferences preferences;
    const std::optional<SavedWindowState> savedState = loadWindowStateOnScreens(preferences);
    const WindowOptions options = window_state::optionsFor(savedState);
    const QString iconPath
        = assetFilePath(QApplication::applicationDirPath(), QStringLiteral("app_icon.ico"));

    todoProvider.setWindowController(&windowController);

    const std::unique_ptr<LaunchAtStartup> launchAtStartup = createLaunchAtStartup();
    SettingsProvider settingsProvider(preferences, *launchAtStartup, &windowController,
        { QApplication::applicationName(), QApplication::applicationFilePath() });

    KanbanProvider kanbanProvider(clock, DataFolder());

    // Failing saves, files kept aside and what the last exit could not save show above every
    // page; what an exit cannot save lands in the per-user data location.
    FileNotices fileNotices;
    fileNotices.follow(todoProvider.todosFile());
    fileNotices.follow(todoProvider.tagsFile());
    fileNotices.follow(kanbanProvider.boardFile());
    UnsavedRescue rescue(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/unsaved-changes"));
    fileNotices.tellKeptAtExit(rescue.takeUntold());

    useStores(todoProvider, settingsProvider, kanbanProvider);
    useFileNotices(fileNotices);
    QQmlApplicationEngine engine;
    addModuleImportPath(engine);
    const std::unique_ptr<QQuickWindow> window = createMainWindow(engine);
    if (!window)
        return 1;

    // Sync with a calendar server: its state lives in this machine's application data, the
    // password in the system's secret store. Made once the window is, which read the state
    // meanwhile; only the settings page, loaded when first opened, shows it.
    NetworkHttpTransport transport;
    KeychainSecretStore secrets;
    QtNetworkWatch networkWatch;
    SyncController syncController({ clock, transport, secrets, syncStateFile, &networkWatch });
    SyncSettingsView syncSettings(syncController, clock);
    SyncSettingsView::use(&syncSettings);
    QObject::connect(
        &todoProvider, &TodoProvider::dayChanged, &syncSettings, &SyncSettingsView::dayChanged);

    windowController.setWindow(window.get());
    // The home list's first frame holds the to-dos, so they are in before the window maps.
    todoProvider.loadTodos();
    setProgramIcon(*window, iconPath);
    showWithOptions(*window, options);
    onWindowReady(*window, savedState);
    WindowStateManager windowStateManager(*window, preferences);

    // Every way out (the tray's "退出", Ctrl+Q, a quit signal, the session's end) writes a
    // window state still waiting to settle and finishes the stores' writes first; a save that
    // still fails then is tried once more and otherwise kept elsewhere.
    const auto finishWrites = [&] {
        todoProvider.finishWrites(rescue);
        kanbanProvider.finishWrites(rescue);
        syncStateFile.waitForWrites();
    };
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, finishWrites);

    // What the first frame does not show starts once that frame is on the screen: a window
    // that maps and stays blank while the board loads and the tray and the session bus answer
    // looks broken. A desktop that never draws the window still gets them a moment later.
    std::optional<TodoSyncRound> syncRound;
    std::optional<MyAppState> appState;
    const auto startBehindFirstFrame = [&] {
        if (appState)
            return;
        kanbanProvider.loadBoard();
        // A sync tool or the user may replace the files while the program runs.
        todoProvider.watchFiles();
        kanbanProvider.watchFile();
        // Made once the to-dos are read, so that reading them is not taken for a change here.
        syncRound.emplace(todoProvider, clock);
        syncController.setRound(&*syncRound);
        QObject::connect(&*syncRound, &TodoSyncRound::localChanged, &syncController,
            &SyncController::localChanged);
        syncController.start();

        appState.emplace(*window, iconPath, [&] {
            windowStateManager.saveIfPending();
            finishWrites();
        });
        notifier = createDesktopNotifier(*appState);
        todoProvider.setNotifier(notifier.get());
    };
    // A later start's request and a quit signal may come before the first frame: what they
    // need (the tray, the sync round that sees an import as a change here) starts then.
    QObject::connect(&singleInstance, &SingleInstance::showRequested, &app, [&] {
        startBehindFirstFrame();
        appState->showFromTray();
    });
    // The exports and imports of later starts' command lines, done on this program's list.
    IcsCommandRunner icsCommands(todoProvider);
    singleInstance.setCommandHandler([&](const QByteArray &request, const hand_over::Reply &reply) {
        startBehindFirstFrame();
        const std::optional<ics_command::Request> command = ics_command::fromLine(request);
        if (!command) {
            reply(QByteArrayLiteral("unknown"));
            return;
        }
        icsCommands.run(*command,
            [reply](const ics_command::Result &result) { reply(ics_command::toAnswer(result)); });
    });
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &app, [&] {
        startBehindFirstFrame();
        appState->exitApp();
    });
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, &app, startBehindFirstFrame,
        Qt::SingleShotConnection);
    QTimer::singleShot(kLongestWaitForFirstFrame, &app, startBehindFirstFrame);
    return QApplication::exec();
}
