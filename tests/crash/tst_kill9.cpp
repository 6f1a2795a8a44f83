#include "kill9_trials.h"

#include <QRandomGenerator>
#include <QTest>

// Kills a process in the middle of its stream of saves and checks what it left on disk.
class Kill9Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFileIsAWholeAnnouncedSnapshot()
    {
        const Kill9Report report = runKill9Trials(
            QStringLiteral(KILL9_DRIVER), 20, QRandomGenerator::global()->generate());
        qInfo("%d trials, %d writes cut short", report.trials, report.interruptedWrites);
        QVERIFY2(report.badFiles == 0, qPrintable(report.problems.join(QLatin1Char('\n'))));
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(Kill9Test)
#include "tst_kill9.moc"
