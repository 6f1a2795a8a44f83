#include "qml_stores.h"

#include <QJSEngine>
#include <QPointer>

namespace {

QPointer<TodoProvider> g_todoProvider;
QPointer<SettingsProvider> g_settingsProvider;
QPointer<KanbanProvider> g_kanbanProvider;

// The engine must not delete a store it did not make when it is destroyed itself.
template <typename Store>
Store *handOut(const QPointer<Store> &store, [[maybe_unused]] const char *name)
{
    Q_ASSERT_X(store, name, "useStores() must be called before QML asks for a store");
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
