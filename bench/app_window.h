#pragma once

#include "todo_file_fixture.h"

#include "platform/launch_at_startup.h"
#include "platform/preferences.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"

#include <QHash>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

namespace bench {

// Start at logon that registers nothing.
class NoRegistration final : public LaunchAtStartup
{
public:
    void setup(const QString &, const QString &) override { }
    void enable() override { }
    void disable() override { }
};

// The program's window as the user has it, on stores that read the data files a benchmark
// put into a temporary documents folder. The stores are registered with QML once per
// process, so a benchmark program makes one and its benchmarks share it.
struct AppWindow
{
    // Writes `dataFiles` (file name, content) into the data folder, then makes the stores,
    // loads the files and shows the window, at `size` when one is given, until its first
    // frame. `window` stays null when the window did not come up.
    void start(const QHash<QString, QByteArray> &dataFiles, QSize size = {});
    // Runs the event loop until the window has put out its next frame.
    bool waitForFrame();

    QTemporaryDir documents;
    StandingClock clock;
    NoRegistration registration;
    std::unique_ptr<TodoProvider> todos;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<SettingsProvider> settings;
    std::unique_ptr<KanbanProvider> kanban;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

} // namespace bench
