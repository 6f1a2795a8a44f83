#include "app_window.h"

#include "app_setup.h"
#include "qml_stores.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTimer>

namespace bench {

void AppWindow::start(const QHash<QString, QByteArray> &dataFiles, QSize size)
{
    const QDir dataFolder(documents.filePath(QStringLiteral("Mivora")));
    dataFolder.mkpath(QStringLiteral("."));
    for (auto file = dataFiles.cbegin(); file != dataFiles.cend(); ++file) {
        QFile out(dataFolder.filePath(file.key()));
        if (out.open(QIODevice::WriteOnly))
            out.write(file.value());
    }

    const DataFolder folder([path = documents.path()] { return path; });
    todos = std::make_unique<TodoProvider>(clock, folder);
    todos->loadTodos();
    preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
        documents.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat));
    settings = std::make_unique<SettingsProvider>(
        *preferences, registration, nullptr, SettingsProvider::Application {});
    kanban = std::make_unique<KanbanProvider>(clock, folder);
    kanban->loadBoard();
    useStores(*todos, *settings, *kanban);

    addModuleImportPath(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvella/Main.qml")));
    window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return;
    if (size.isValid())
        window->resize(size);
    window->show();
    waitForFrame();
}

bool AppWindow::waitForFrame()
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5'000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

} // namespace bench
