#include "command_line.h"

#include "platform/clock.h"
#include "platform/desktop/single_instance.h"
#include "platform/home_folder.h"
#include "providers/todo_provider.h"
#include "storage/data_folder.h"
#include "sync/ics_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <cstring>

namespace command_line {

namespace {

// As long as a later start waits for a running program that holds the lock to answer.
constexpr int kOwnerAnswerMs = 10'000;
// Reading or writing a large file takes the running program a while.
constexpr int kCommandAnswerMs = 10 * 60'000;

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

// A running program does the work itself, so that its list and the file stay in step; while
// none runs, the lock keeps one from starting until the work is done here.
ics_command::Result runOrHandOver(const ics_command::Request &request)
{
    SingleInstance instance(DataFolder().path());
    const QDeadlineTimer deadline(kOwnerAnswerMs);
    for (;;) {
        if (const std::optional<QByteArray> answer
            = instance.askRunning(ics_command::toLine(request), kCommandAnswerMs)) {
            if (const std::optional<ics_command::Result> result = ics_command::fromAnswer(*answer))
                return *result;
            return { 1,
                QCoreApplication::translate(
                    "command_line", "正在运行的 Orvella 不认识这个命令，请先退出它再试") };
        }
        if (instance.holdForCommand())
            return runHere(request);
        if (deadline.hasExpired())
            return { 1,
                QCoreApplication::translate(
                    "command_line", "另一个 Orvella 占着数据文件夹，却没有回应，什么也没有做") };
        QThread::msleep(100);
    }
}

} // namespace

std::optional<int> runCommand(int &argc, char **argv, bool hasHomeFolder)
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
    if (!hasHomeFolder) {
        print(home_folder::missingText(), stderr);
        return 2;
    }
    const bool exporting = parser.isSet(exportOption);
    const ics_command::Request request { exporting ? ics_command::Kind::exportFile
                                                   : ics_command::Kind::importFile,
        QFileInfo(parser.value(exporting ? exportOption : importOption)).absoluteFilePath() };
    const ics_command::Result result = runOrHandOver(request);
    print(result.output, result.exitCode == 0 ? stdout : stderr);
    return result.exitCode;
}

} // namespace command_line
