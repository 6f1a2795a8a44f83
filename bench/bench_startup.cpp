// Time from process start to the first rendered frame of the program's window, with 10,000
// to-dos on disk and with ten years of use on disk, against the same for a bare Qt Quick
// window; all under one Xvfb. The same runs give each program's peak resident memory once its
// window is shown.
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

// A home folder whose documents hold `todos` as the program's todos.json, and the
// environment that starts a program there on `display`.
struct Home
{
    Home(const QList<Todo> &todos, const QString &display)
    {
        QDir().mkpath(folder.filePath(QStringLiteral("Documents/Mivora")));
        QFile file(folder.filePath(QStringLiteral("Documents/Mivora/todos.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(todo_files::encodeTodos(todos)) < 0)
            qFatal("cannot write the start-up's todos.json");
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(
            QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral(".config")));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// The first frames and peak memories of one program's runs.
struct Runs
{
    void add(const StartRun &run)
    {
        firstFrameMs.push_back(run.firstFrameMs);
        peakResidentKiB.push_back(run.peakResidentKiB);
    }
    double medianMs() const { return bench::median(firstFrameMs); }
    double medianKiB() const { return bench::median(peakResidentKiB); }
    bool complete() const
    {
        return std::ranges::all_of(firstFrameMs, [](double ms) { return ms > 0; })
            && std::ranges::all_of(peakResidentKiB, [](double kib) { return kib > 0; });
    }

    std::vector<double> firstFrameMs;
    std::vector<double> peakResidentKiB;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VirtualDisplay display;
    const Home tenThousand(bench::makeRealisticTodos(10'000, QDate::currentDate()), display.name());
    const Home tenYears(bench::makeTenYearTodos(QDate::currentDate()), display.name());
    const QString program = QStringLiteral(ORVELLA_PROGRAM);
    const QString bareWindow = QStringLiteral(BARE_WINDOW_PROGRAM);

    // A first start in a fresh home folder builds the caches every later start reads (shader
    // programs, fonts); it is run for each and not counted.
    startOnce(program, tenThousand.environment);
    startOnce(program, tenYears.environment);
    startOnce(bareWindow, tenThousand.environment);

    Runs programRuns;
    Runs tenYearRuns;
    Runs bareRuns;
    for (int run = 0; run < kRuns; ++run) {
        const StartRun withTenThousand = startOnce(program, tenThousand.environment);
        const StartRun bare = startOnce(bareWindow, tenThousand.environment);
        const StartRun withTenYears = startOnce(program, tenYears.environment);
        programRuns.add(withTenThousand);
        bareRuns.add(bare);
        tenYearRuns.add(withTenYears);
        std::printf("run %d: program %.1f ms %.0f KiB, bare window %.1f ms %.0f KiB, "
                    "program with ten years %.1f ms %.0f KiB\n",
            run, withTenThousand.firstFrameMs, withTenThousand.peakResidentKiB, bare.firstFrameMs,
            bare.peakResidentKiB, withTenYears.firstFrameMs, withTenYears.peakResidentKiB);
    }
    const double bareMs = bareRuns.medianMs();
    const double bareKiB = bareRuns.medianKiB();
    bench::printFigure("startup_first_frame_ms", programRuns.medianMs(), "ms");
    bench::printFigure("startup_vs_bare_qtquick_ratio", programRuns.medianMs() / bareMs, "x");
    bench::printFigure("peak_rss_10k_mib", programRuns.medianKiB() / 1024, "MiB");
    bench::printFigure("peak_rss_vs_bare_ratio_10k", programRuns.medianKiB() / bareKiB, "x");
    bench::printFigure("startup_first_frame_ms_10y", tenYearRuns.medianMs(), "ms");
    bench::printFigure("startup_vs_bare_qtquick_ratio_10y", tenYearRuns.medianMs() / bareMs, "x");
    bench::printFigure("peak_rss_10y_mib", tenYearRuns.medianKiB() / 1024, "MiB");
    bench::printFigure("peak_rss_vs_bare_ratio_10y", tenYearRuns.medianKiB() / bareKiB, "x");
    return programRuns.complete() && bareRuns.complete() && tenYearRuns.complete() ? 0 : 1;
}
