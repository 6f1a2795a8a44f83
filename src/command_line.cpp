#include "command_line.h"

#include "platform/clock.h"
#include "providers/todo_provider.h"
#include "storage/data_folder.h"
#include "sync/ics_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

namespace command_line {

namespace {

// Options that mean a command, recognised before any application object exists: a window
// program needs a display, a command does not.
bool holdsCommand(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : { "--export-ics", "--import-ics", "--help", "-h", "--help-all",
                 "--version", "-v", "-?" }) {
            const size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0
                && (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

void print(const QString &text, FILE *stream)
{
    if (text.isEmpty())
        return;
    QTextStream out(stream);
    out << text << Qt::endl;
}

ics_command::Result runHere(const ics_command::Request &request)
{
    SystemClock clock;
    TodoProvider store(clock, DataFolder());
    store.loadTodos();
    // An export would say nothing is there, and an import would start a new list.
    if (store.loadFailed())
        return { 1,
            QCoreApplication::translate("command_line", "无法读取 %1，什么也没有做")
                .arg(DataFolder().filePath(QStringLiteral("todos.json"))) };
    return ics_command::run(store, request);
}

} // namespace

std::optional<int> runCommand(int &argc, char **argv)
{
    if (!holdsCommand(argc, argv))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvella"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvella"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVELLA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "command_line", "每天的待办，带提醒、专注计时和看板。不带参数时打开窗口。"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(QStringLiteral("export-ics"),
        QCoreApplication::translate("command_line", "把所有待办导出为 iCalendar 文件 <文件>。"),
        QCoreApplication::translate("command_line", "文件"));
    const QCommandLineOption importOption(QStringLiteral("import-ics"),
        QCoreApplication::translate("command_line", "从 iCalendar 文件 <文件> 导入待办。"),
        QCoreApplication::translate("command_line", "文件"));
    parser.addOption(exportOption);
    parser.addOption(importOption);
    parser.process(app);

    if (parser.isSet(exportOption) == parser.isSet(importOption)) {
        print(QCoreApplication::translate(
                  "command_line", "请只给出 --export-ics 或 --import-ics 中的一个。"),
            stderr);
        return 2;
    }
    const bool exporting = parser.isSet(exportOption);
    const ics_command::Request request { exporting ? ics_command::Kind::exportFile
                                                   : ics_command::Kind::importFile,
        QFileInfo(parser.value(exporting ? exportOption : importOption)).absoluteFilePath() };
    const ics_command::Result result = runHere(request);
    print(result.output, result.exitCode == 0 ? stdout : stderr);
    return result.exitCode;
}

} // namespace command_line
