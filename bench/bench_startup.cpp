// Time from process start to the first rendered frame of the program's window, with 10,000
// to-dos on disk, against the same for a bare Qt Quick window; both under one Xvfb.
#include "figures.h"
#include "todo_fixtures.h"

#include "models/todo_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Start-up times on a shared machine scatter by tens of milliseconds; the medians of nine
// interleaved runs are steady.
constexpr int kRuns = 9;

class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1280x800x24") });
        m_server.waitForReadyRead(10'000);
        m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// Milliseconds from process start to the first frame the scene graph rendered and swapped
// (frames before the window is exposed render nothing and are not counted).
double firstFrameMs(const QString &program, const QProcessEnvironment &environment)
{
    QProcess process;
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
        QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time process} %{message}"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    static const QRegularExpression frameLine(
        QStringLiteral(R"(^\s*([0-9.]+) .*frame rendered .*render=(\d+), swap=(\d+))"),
        QRegularExpression::CaseInsensitiveOption);
    double result = -1;
    while (result < 0 && process.waitForReadyRead(20'000)) {
        while (process.canReadLine()) {
            const QRegularExpressionMatch match
                = frameLine.match(QString::fromUtf8(process.readLine()));
            if (match.hasMatch() && match.captured(2).toInt() + match.captured(3).toInt() > 0) {
                result = match.captured(1).toDouble() * 1000;
                break;
            }
        }
    }
    process.kill();
    process.waitForFinished();
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral("Documents/Mivora")));
    QFile todos(home.filePath(QStringLiteral("Documents/Mivora/todos.json")));
    todos.open(QIODevice::WriteOnly);
    todos.write(todo_files::encodeTodos(bench::makeRealisticTodos(10'000, QDate::currentDate())));
    todos.close();

    VirtualDisplay display;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    // A first start in the fresh home folder builds the caches every later start reads
    // (shader programs, fonts); it is run for both and not counted.
    firstFrameMs(QStringLiteral(ORVELLA_PROGRAM), env);
    firstFrameMs(QStringLiteral(BARE_WINDOW_PROGRAM), env);

    std::vector<double> program;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        program.push_back(firstFrameMs(QStringLiteral(ORVELLA_PROGRAM), env));
        bare.push_back(firstFrameMs(QStringLiteral(BARE_WINDOW_PROGRAM), env));
        std::printf(
            "run %d: program %.1f ms, bare window %.1f ms\n", run, program.back(), bare.back());
    }
    const double programMs = median(program);
    const double bareMs = median(bare);
    bench::printFigure("startup_first_frame_ms", programMs, "ms");
    bench::printFigure("startup_vs_bare_qtquick_ratio", programMs / bareMs, "x");
    return programMs > 0 && bareMs > 0 ? 0 : 1;
}
