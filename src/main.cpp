#include "platform/clock.h"
#include "providers/kanban_provider.h"
#include "providers/todo_provider.h"
#include "qml_stores.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvella"));
    QApplication::setApplicationName(QStringLiteral("Orvella"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    SystemClock clock;
    TodoProvider todoProvider(clock, DataFolder());
    todoProvider.loadTodos();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &todoProvider,
                     &TodoProvider::waitForWrites);

    KanbanProvider kanbanProvider(clock, DataFolder());
    kanbanProvider.loadBoard();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &kanbanProvider,
                     &KanbanProvider::waitForWrites);

    registerStores(todoProvider, kanbanProvider);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvella/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QApplication::exec();
}
