#include "figures.h"
#include "todo_fixtures.h"

#include "app_setup.h"
#include "models/todo_files.h"
#include "platform/clock.h"
#include "platform/launch_at_startup.h"
#include "platform/preferences.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"
#include "qml_stores.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int kTodoCount = 10'000;
constexpr int kTodosOnSelectedDay = 20;

class StandingClock final : public Clock
{
public:
    LocalDateTime now() const override { return LocalDateTime(2026, 6, 15, 10, 0); }
};

class NoRegistration final : public LaunchAtStartup
{
public:
    void setup(const QString &, const QString &) override { }
    void enable() override { }
    void disable() override { }
};

// Realistic to-dos, moved about so that exactly kTodosOnSelectedDay of them show on `day`:
// the rest of those that would show there start the day after instead.
QList<Todo> todosWithBusyDay(QDate day)
{
    QList<Todo> todos = bench::makeRealisticTodos(kTodoCount, day);
    int shown = 0;
    for (Todo &todo : todos) {
        if (!isTodoOnDate(todo, day))
            continue;
        if (shown < kTodosOnSelectedDay)
            ++shown;
        else
            todo.taskDate = LocalDateTime(day.addDays(1));
    }
    for (Todo &todo : todos) {
        if (shown == kTodosOnSelectedDay)
            break;
        if (todo.repeatRule == RepeatRule::none && !isTodoOnDate(todo, day)) {
            todo.taskDate = LocalDateTime(day);
            ++shown;
        }
    }
    return todos;
}

struct HomeFixture
{
    HomeFixture()
    {
        QDir().mkpath(documents.filePath(QStringLiteral("Mivora")));
        QFile file(documents.filePath(QStringLiteral("Mivora/todos.json")));
        file.open(QIODevice::WriteOnly);
        file.write(todo_files::encodeTodos(todosWithBusyDay(clock.today())));
        file.close();

        const DataFolder folder([path = documents.path()] { return path; });
        todos = std::make_unique<TodoProvider>(clock, folder);
        todos->loadTodos();
        preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            documents.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat));
        settings = std::make_unique<SettingsProvider>(
            *preferences, registration, nullptr, SettingsProvider::Application {});
        kanban = std::make_unique<KanbanProvider>(clock, folder);
        registerStores(*todos, *settings, *kanban);

        addModuleImportPath(engine);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvella/Main.qml")));
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (window) {
            window->show();
            waitForFrame();
        }
    }

    // Runs the event loop until the window has put out its next frame.
    bool waitForFrame()
    {
        QEventLoop loop;
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5'000, &loop, [&loop] { loop.exit(1); });
        return loop.exec() == 0;
    }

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

// From ticking a to-do off on the home page to the frame that shows it.
void BM_HomeToggleFrame(benchmark::State &state)
{
    HomeFixture home;
    const QList<Todo> shown = home.todos->filteredTodos();
    if (!home.window || shown.size() != kTodosOnSelectedDay) {
        state.SkipWithError("the home page did not come up with the busy day");
        return;
    }
    // The first card, so the change is on screen and has to be drawn.
    const QString id = shown.first().id;
    const LocalDateTime day = home.todos->selectedDate();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        home.todos->toggleTodoStatus(id, day);
        if (!home.waitForFrame()) {
            state.SkipWithError("no frame after the change");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        home.todos->waitForWrites();
    }
}

BENCHMARK(BM_HomeToggleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    // No display is needed; the basic loop renders on this thread, so the frame follows
    // the change in the same loop that the user's click would run in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    setUpLookAndFeel(app);
    return bench::runAndReport(argc, argv, [](const bench::Timings &t) {
        const auto run = t.find("BM_HomeToggleFrame/iterations:200/manual_time");
        if (run != t.end())
            bench::printFigure("home_toggle_frame_ms_10k", run->second * 1e3, "ms");
    });
}
