#include "home_store_access.h"

#include "providers/todo_provider.h"

#include <QQmlEngine>

TodoProvider &todoStoreOf(QJSEngine &engine)
{
    // The type id is looked up once and shared; singletonInstance then gives each engine its own
    // instance.
    static const int typeId = qmlTypeId("Orvella", 1, 0, "TodoProvider");
    auto *qmlEngine = qobject_cast<QQmlEngine *>(&engine);
    Q_ASSERT_X(qmlEngine, "todoStoreOf", "the home adapters need a QML engine");
    auto *store = qmlEngine->singletonInstance<TodoProvider *>(typeId);
    Q_ASSERT_X(store, "todoStoreOf", "the to-do store was not registered with this engine");
    return *store;
}

TodoProvider &todoStoreOf(const QObject &object)
{
    QJSEngine *engine = qjsEngine(&object);
    Q_ASSERT_X(engine, "todoStoreOf", "the object was not created by a QML engine");
    return todoStoreOf(*engine);
}
