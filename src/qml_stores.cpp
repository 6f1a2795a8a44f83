#include "qml_stores.h"

#include "providers/day_todo_model.h"
#include "providers/kanban_provider.h"
#include "providers/settings_provider.h"
#include "providers/todo_provider.h"

#include <QQmlEngine>

void registerStores(TodoProvider &todoProvider, SettingsProvider &settingsProvider,
                    KanbanProvider &kanbanProvider)
{
    qmlRegisterSingletonInstance("Orvella", 1, 0, "TodoProvider", &todoProvider);
    qmlRegisterSingletonInstance("Orvella", 1, 0, "SettingsProvider", &settingsProvider);
    qmlRegisterSingletonInstance("Orvella", 1, 0, "KanbanProvider", &kanbanProvider);
    qmlRegisterUncreatableType<DayTodoModel>("Orvella", 1, 0, "DayTodoModel",
                                             QStringLiteral("owned by TodoProvider"));
}
