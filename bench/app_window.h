#pragma once

#include "platform/launch_at_startup.h"
#include "platform/preferences.h"
#include "providers/file_notices.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"

#include "figures.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <memory>

class Clock;
class TodoProvider;

namespace bench {

// The program's window as main shows it, over a to-do store that the benchmark filled: the
// settings and Kanban stores live beside it in `documents`, the stores are handed to QML, and
// Main.qml is loaded and shown with its first frame out. The stores are registered with QML
// once per process, so a benchmark makes one and shares it.
class AppWindow
{
public:
    AppWindow(TodoProvider &todos, const Clock &clock, const QString &documents);

    // Null when Main.qml did not load.
    QQuickWindow *window() const { return m_window.get(); }
    KanbanProvider &kanban() { return m_kanban; }
    // Runs the event loop until the window has put out its next frame; false after 5 seconds
    // without one.
    bool waitForFrame();

private:
    class NoRegistration final : public LaunchAtStartup
    {
    public:
        void setup(const QString &, const QString &) override { }
        void enable() override { }
        void disable() override { }
    };

    NoRegistration m_registration;
    Preferences m_preferences;
    SettingsProvider m_settings;
    KanbanProvider m_kanban;
    FileNotices m_fileNotices;
    QQmlApplicationEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// Runs the benchmarks of a program that draws the app's window, then `report`. No display is
// needed; the basic loop renders on this thread, so each frame follows the change in the same
// loop that the user's input would run in. `release` drops the shared fixture while the
// application object still lives.
int runFrameBenchmarks(int argc, char **argv, const std::function<void(const Timings &)> &report,
    const std::function<void()> &release);

} // namespace bench
