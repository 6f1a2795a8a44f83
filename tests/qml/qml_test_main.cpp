#include "qml_test_harness.h"

#include "app_setup.h"
#include "platform/launch_at_startup.h"
#include "platform/preferences.h"
#include "providers/file_notices.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"
#include "qml_stores.h"
#include "sync_test_rig.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {

class NoRegistration final : public LaunchAtStartup
{
public:
    void setup(const QString &, const QString &) override { }
    void enable() override { }
    void disable() override { }
};

} // namespace

// Real stores on a temporary data folder, a fake clock, notifier and window, handed to the
// pages exactly as the program does.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QGuiApplication::setApplicationVersion(QStringLiteral(ORVELLA_VERSION));
        setUpLookAndFeel(*qGuiApp);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        const QString documents = m_documents.path();
        const DataFolder folder([documents] { return documents; });
        m_todos = std::make_unique<TodoProvider>(m_clock, folder);
        m_fileNotices.follow(m_todos->todosFile());
        m_fileNotices.follow(m_todos->tagsFile());
        m_todos->setNotifier(&m_notifier);
        m_todos->setWindowController(&m_window);
        m_todos->loadTodos();
        m_preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            m_documents.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat));
        m_settings = std::make_unique<SettingsProvider>(
            *m_preferences, m_registration, &m_window, SettingsProvider::Application {});
        m_kanban = std::make_unique<KanbanProvider>(m_clock, folder);
        m_fileNotices.follow(m_kanban->boardFile());
        m_kanban->loadBoard();
        useStores(*m_todos, *m_settings, *m_kanban);
        useFileNotices(m_fileNotices);
        m_harness = std::make_unique<QmlTestHarness>(m_clock, m_notifier, *m_todos, documents);
        m_harness->setKanbanStore(m_kanban.get());
        qmlRegisterSingletonInstance("OrvellaTest", 1, 0, "Harness", m_harness.get());
        m_syncRig = std::make_unique<SyncTestRig>(m_clock);
        qmlRegisterSingletonInstance("OrvellaTest", 1, 0, "SyncRig", m_syncRig.get());
        addModuleImportPath(*engine);
    }

private:
    QTemporaryDir m_documents;
    FakeClock m_clock { LocalDateTime(2025, 3, 7, 9, 0) };
    FakeNotifier m_notifier;
    FakeWindow m_window;
    NoRegistration m_registration;
    std::unique_ptr<TodoProvider> m_todos;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<SettingsProvider> m_settings;
    std::unique_ptr<KanbanProvider> m_kanban;
    FileNotices m_fileNotices;
    std::unique_ptr<QmlTestHarness> m_harness;
    std::unique_ptr<SyncTestRig> m_syncRig;
};

QUICK_TEST_MAIN_WITH_SETUP(orvella, Setup)

#include "qml_test_main.moc"
