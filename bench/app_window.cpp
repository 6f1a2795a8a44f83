/*
 * Builds the program's real window for frame benchmarks and waits on its frames;
 * runFrameBenchmarks makes an offscreen application, runs the registered benchmarks, then calls
 * `release` before that application is destroyed.
 */
#include "app_window.h"

#include "app_setup.h"
#include "qml_stores.h"
#include "storage/data_folder.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>

namespace bench {

// Members are built in their declared order, so the registration and preferences exist before the
// settings store that takes them; the folder lambda copies `documents`, so it outlives this
// argument.
AppWindow::AppWindow(TodoProvider &todos, const Clock &clock, const QString &documents)
    : m_preferences(std::make_unique<QSettings>(
        documents + QStringLiteral("/preferences.ini"), QSettings::IniFormat))
    , m_settings(m_preferences, m_registration, nullptr, SettingsProvider::Application {})
    , m_kanban(clock, DataFolder([documents] { return documents; }))
{
    useStores(todos, m_settings, m_kanban);
    useFileNotices(m_fileNotices);
    addModuleImportPath(m_engine);
    // Made as main makes it: through a component, not QQmlApplicationEngine::load, which
    // would also put a file selector on every URL the pages resolve.
    m_window = createMainWindow(m_engine);
    if (m_window) {
        m_window->show();
        waitForFrame();
    }
}

bool AppWindow::waitForFrame()
{
    QEventLoop loop;
    QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    // Exit code 1 marks the timeout and 0 comes from quit on a frame; the timer is tied to `loop`,
    // so it never fires after this call returns.
    QTimer::singleShot(5'000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

int runFrameBenchmarks(int argc, char **argv, const std::function<void(const Timings &)> &report,
    const std::function<void()> &release)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    setUpLookAndFeel(app);
    const int result = runAndReport(argc, argv, report);
    release();
    return result;
}

} // namespace bench
