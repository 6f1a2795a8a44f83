#pragma once

#include <QString>
#include <QStringList>

// Starts the change driver on a fresh data folder, kills it with SIGKILL at a random moment
// and checks every file it left: the file is there, reads, and equals one of the snapshots
// the driver announced. Then the real stores start on the folder; they must load every file
// unchanged and clear away the temporary files of writes that were cut short.
struct Kill9Report
{
    int trials = 0;
    // Files that were missing, unreadable, not an announced snapshot, not loaded as they are,
    // or leftovers that the next start did not remove.
    int badFiles = 0;
    // Temporary files of cut-short writes found right after a kill (removed by the next start).
    int interruptedWrites = 0;
    QStringList problems;
};

Kill9Report runKill9Trials(const QString &driverProgram, int trials, quint32 seed);
