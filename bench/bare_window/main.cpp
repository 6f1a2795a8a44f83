// The smallest Qt Quick window this project can build: the baseline the program's start-up
// time is compared with.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "import QtQuick.Controls\n"
                    "ApplicationWindow { visible: true; width: 400; height: 600; title: \"bare\";"
                    " Label { text: \"待办\" } }");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
