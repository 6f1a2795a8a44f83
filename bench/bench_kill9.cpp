// Many kill -9 trials of the stores in the middle of their saves; every file left on disk
// must be a whole snapshot that the program announced.
#include "figures.h"
#include "kill9_trials.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Kill9Report report
        = runKill9Trials(QStringLiteral(KILL9_DRIVER), 200, QRandomGenerator::global()->generate());
    for (const QString &problem : report.problems)
        std::printf("%s\n", qPrintable(problem));
    bench::printFigure("kill9_trials", report.trials, "count");
    bench::printFigure("kill9_bad_files", report.badFiles, "count");
    bench::printFigure("kill9_interrupted_writes", report.interruptedWrites, "count");
    return report.badFiles == 0 ? 0 : 1;
}
