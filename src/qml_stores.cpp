#include "qml_stores.h"

#include <QJSEngine>
#include <QPointer>

namespace {

QPointer<TodoProvider> g_todoProvider;
QPointer<SettingsProvider> g_settingsProvider;
QPointer<KanbanProvider> g_kanbanProvider;
QPointer<FileNotices> g_fileNotices;

// The engine must not delete a store it did not make when it is destroyed itself.
template <typename Store>
Store *handOut(const QPointer<Store> &store, [[maybe_unused]] const char *name)
{
    Q_ASSERT_X(store, name, "useStores() and useFileNotices() must come before QML asks");
    QJSEngine::setObjectOwnership(store.data(), QJSEngine::CppOwnership);
    return store.data();
}

} // namespace

void useStores(
    TodoProvider &todoProvider, SettingsProvider &settingsProvider, KanbanProvider &kanbanProvider)
{
    g_todoProvider = &todoProvider;
    g_settingsProvider = &settingsProvider;
    g_kanbanProvider = &kanbanProvider;
}

void useFileNotices(FileNotices &notices)
{
    g_fileNotices = &notices;
}

TodoProvider *TodoProviderSingleton::create(QQmlEngine *, QJSEngine *)
{
    return handOut(g_todoProvider, "TodoProvider");
}

SettingsProvider *SettingsProviderSingleton::create(QQmlEngine *, QJSEngine *)
{
    return handOut(g_settingsProvider, "SettingsProvider");
}

KanbanProvider *KanbanProviderSingleton::create(QQmlEngine *, QJSEngine *)
{
    return handOut(g_kanbanProvider, "KanbanProvider");
}

FileNotices *FileNoticesSingleton::create(QQmlEngine *, QJSEngine *)
{
    return handOut(g_fileNotices, "FileNotices");
}
