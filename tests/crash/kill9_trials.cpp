#include "kill9_trials.h"

#include "models/kanban_file.h"
#include "models/todo_files.h"
#include "platform/clock.h"
#include "providers/kanban_provider.h"
#include "providers/todo_provider.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

namespace {

const QStringList kFiles
    = { QStringLiteral("todos.json"), QStringLiteral("tags.json"), QStringLiteral("kanban.json") };

class StandingClock final : public Clock
{
public:
    LocalDateTime now() const override { return LocalDateTime(2025, 3, 7, 9, 0); }
};

// Announced digests by file name.
using Announced = QHash<QString, QSet<QByteArray>>;

void readAnnouncements(QProcess &driver, Announced &announced, bool &ready)
{
    while (driver.canReadLine()) {
        const QByteArray line = driver.readLine().trimmed();
        if (line == "ready") {
            ready = true;
            continue;
        }
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            announced[QString::fromLatin1(line.left(space))].insert(line.mid(space + 1));
    }
}

QStringList dataFolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Every message the stores log while loading; a load that logs an error did not load.
QStringList *capturedMessages = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
}

class Trial
{
public:
    Trial(const QString &driverProgram, quint32 seed, int killAfterMs, Kill9Report &report)
        : m_report(report)
        , m_folder(m_documents.path() + QStringLiteral("/Mivora"))
    {
        m_prefix = QStringLiteral("seed %1: ").arg(seed);
        if (!killDriver(driverProgram, seed, killAfterMs))
            return;
        checkFilesOnDisk();
        checkNextStart();
    }

private:
    void bad(const QString &problem)
    {
        ++m_report.badFiles;
        m_report.problems.append(m_prefix + problem);
    }

    bool killDriver(const QString &program, quint32 seed, int killAfterMs)
    {
        QProcess driver;
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(program, { m_documents.path(), QString::number(seed) });
        bool ready = false;
        QDeadlineTimer startLimit(30'000);
        // Filling the list takes a while, longer in a sanitizer build.
        while (!ready && !startLimit.hasExpired() && driver.state() != QProcess::NotRunning) {
            driver.waitForReadyRead(100);
            readAnnouncements(driver, m_announced, ready);
        }
        if (!ready) {
            m_report.problems.append(m_prefix + QStringLiteral("the driver did not start"));
            ++m_report.badFiles;
            driver.kill();
            driver.waitForFinished();
            return false;
        }
        // The pipe is read while waiting, so the driver never stalls on a full pipe.
        QDeadlineTimer killAt(killAfterMs);
        while (!killAt.hasExpired()) {
            driver.waitForReadyRead(int(std::max<qint64>(1, killAt.remainingTime())));
            readAnnouncements(driver, m_announced, ready);
        }
        ::kill(pid_t(driver.processId()), SIGKILL);
        driver.waitForFinished();
        readAnnouncements(driver, m_announced, ready);
        return true;
    }

    void checkFilesOnDisk()
    {
        const std::function<void(const QByteArray &)> decoders[] = {
            [](const QByteArray &bytes) { (void)todo_files::decodeTodos(bytes); },
            [](const QByteArray &bytes) { (void)todo_files::decodeTags(bytes); },
            [](const QByteArray &bytes) { (void)kanban_file::decodeBoard(bytes); },
        };
        for (qsizetype i = 0; i < kFiles.size(); ++i) {
            const QString &name = kFiles.at(i);
            QFile file(m_folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::ReadOnly)) {
                bad(name + QStringLiteral(" is missing"));
                continue;
            }
            const QByteArray bytes = file.readAll();
            m_onDisk[name] = bytes;
            try {
                decoders[i](bytes);
            } catch (const std::exception &error) {
                bad(name + QStringLiteral(" does not read: ") + QString::fromUtf8(error.what()));
                continue;
            }
            const QByteArray digest
                = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            if (!m_announced.value(name).contains(digest))
                bad(name
                    + QStringLiteral(" is no announced snapshot (%1 bytes)").arg(bytes.size()));
        }
        for (const QString &entry : dataFolderEntries(m_folder)) {
            if (!kFiles.contains(entry))
                ++m_report.interruptedWrites;
        }
    }

    void checkNextStart()
    {
        QStringList messages;
        capturedMessages = &messages;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        {
            const DataFolder folder([path = m_documents.path()] { return path; });
            StandingClock clock;
            TodoProvider todos(clock, folder);
            todos.loadTodos();
            KanbanProvider board(clock, folder);
            board.loadBoard();
            if (todo_files::encodeTodos(todos.todos()) != m_onDisk.value(kFiles[0]))
                bad(QStringLiteral("todos.json did not load as it is on disk"));
            if (todo_files::encodeTags(todos.savedTags()) != m_onDisk.value(kFiles[1]))
                bad(QStringLiteral("tags.json did not load as it is on disk"));
            if (!board.board()
                || kanban_file::encodeBoard(*board.board()) != m_onDisk.value(kFiles[2]))
                bad(QStringLiteral("kanban.json did not load as it is on disk"));
        }
        qInstallMessageHandler(previous);
        capturedMessages = nullptr;
        for (const QString &message : messages) {
            if (message.startsWith(QStringLiteral("Error")))
                bad(QStringLiteral("logged: ") + message);
        }
        for (const QString &entry : dataFolderEntries(m_folder)) {
            if (!kFiles.contains(entry))
                bad(entry + QStringLiteral(" was left in the data folder by the next start"));
        }
    }

    Kill9Report &m_report;
    QTemporaryDir m_documents;
    QString m_folder;
    QString m_prefix;
    Announced m_announced;
    QHash<QString, QByteArray> m_onDisk;
};

} // namespace

Kill9Report runKill9Trials(const QString &driverProgram, int trials, quint32 seed)
{
    Kill9Report report;
    QRandomGenerator random(seed);
    for (int i = 0; i < trials; ++i) {
        // The driver's changes start once it is ready; most of them land within the first
        // few hundred milliseconds of writing.
        const int killAfterMs = int(random.bounded(300u));
        Trial(driverProgram, seed + quint32(i), killAfterMs, report);
        ++report.trials;
    }
    return report;
}
