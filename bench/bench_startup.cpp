// Time from process start to the first rendered frame of the program's window, with 10,000
// to-dos on disk, against the same for a bare Qt Quick window; both under one Xvfb. The same
// runs give each program's peak resident memory once its window is shown.
#include "figures.h"
#include "todo_fixtures.h"

#include "models/todo_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>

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

// What the window's work after its first frame (posted events, a second frame) may add to
// the memory the program holds while it shows the file.
constexpr int kSettleMs = 500;

struct StartRun
{
    // From process start to the first frame the scene graph rendered and swapped (frames
    // before the window is exposed render nothing and are not counted); -1 when none came.
    double firstFrameMs = -1;
    // VmHWM of the process, read from its /proc status after the first frame has settled.
    double peakResidentKiB = -1;
};

std::optional<double> peakResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression peakLine(
        QStringLiteral(R"(^VmHWM:\s*(\d+) kB)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = peakLine.match(QString::fromLatin1(status.readAll()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

StartRun startOnce(const QString &program, const QProcessEnvironment &environment)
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
    StartRun result;
    while (result.firstFrameMs < 0 && process.waitForReadyRead(20'000)) {
        while (process.canReadLine()) {
            const QRegularExpressionMatch match
                = frameLine.match(QString::fromUtf8(process.readLine()));
            if (match.hasMatch() && match.captured(2).toInt() + match.captured(3).toInt() > 0) {
                result.firstFrameMs = match.captured(1).toDouble() * 1000;
                break;
            }
        }
    }
    if (result.firstFrameMs >= 0) {
        QThread::msleep(kSettleMs);
        // The program's own /proc/self/status, read while it still runs.
        result.peakResidentKiB = peakResidentKiB(process.processId()).value_or(-1);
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
    startOnce(QStringLiteral(ORVELLA_PROGRAM), env);
    startOnce(QStringLiteral(BARE_WINDOW_PROGRAM), env);

    std::vector<double> programMs;
    std::vector<double> bareMs;
    std::vector<double> programKiB;
    std::vector<double> bareKiB;
    for (int run = 0; run < kRuns; ++run) {
        const StartRun program = startOnce(QStringLiteral(ORVELLA_PROGRAM), env);
        const StartRun bare = startOnce(QStringLiteral(BARE_WINDOW_PROGRAM), env);
        programMs.push_back(program.firstFrameMs);
        bareMs.push_back(bare.firstFrameMs);
        programKiB.push_back(program.peakResidentKiB);
        bareKiB.push_back(bare.peakResidentKiB);
        std::printf("run %d: program %.1f ms %.0f KiB, bare window %.1f ms %.0f KiB\n", run,
            program.firstFrameMs, program.peakResidentKiB, bare.firstFrameMs, bare.peakResidentKiB);
    }
    const double startMs = median(programMs);
    const double bareStartMs = median(bareMs);
    const double peakKiB = median(programKiB);
    const double barePeakKiB = median(bareKiB);
    bench::printFigure("startup_first_frame_ms", startMs, "ms");
    bench::printFigure("startup_vs_bare_qtquick_ratio", startMs / bareStartMs, "x");
    bench::printFigure("peak_rss_10k_mib", peakKiB / 1024, "MiB");
    bench::printFigure("peak_rss_vs_bare_ratio_10k", peakKiB / barePeakKiB, "x");
    return startMs > 0 && bareStartMs > 0 && peakKiB > 0 && barePeakKiB > 0 ? 0 : 1;
}
