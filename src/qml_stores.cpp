#include "qml_stores.h"

#include "providers/day_todo_model.h"
#include "providers/kanban_provider.h"
#include "providers/todo_provider.h"

#include <QQmlEngine>

void registerStores(TodoProvider &todoProvider, KanbanProvider &kanbanProvider)
{
    qmlRegisterSingletonInstance("Orvella", 1, 0, "TodoProvider", &todoProvider);
    qmlRegisterUncreatableType<DayTodoModel>("Orvella", 1, 0, "DayTodoModel",
                                             QStringLiteral("owned by TodoProvider"));
    qmlRegisterSingletonInstance("Orvella", 1, 0, "KanbanProvider", &kanbanProvider);
}
