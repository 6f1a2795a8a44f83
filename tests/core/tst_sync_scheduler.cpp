/*
 * Drives SyncScheduler against a FakeClock that moves only when a test moves it, so every due time
 * is checked in exact seconds. A run begins when poll() or syncNow() emits syncRequested, and the
 * test ends it by calling finished() with an outcome. That outcome, together with localChanged(),
 * networkCameBack() and settingsChanged(), decides when the next run is due.
 */
#include "fake_clock.h"
#include "sync/sync_scheduler.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Fixed origin for every due time. init() puts the shared clock back here before each test
// function.
const LocalDateTime kStart(2025, 3, 7, 9, 0);

// Seconds from the start to the scheduled run, or -1 when none is scheduled.
qint64 dueIn(const SyncScheduler &scheduler)
{
    const auto due = scheduler.dueAt();
    // Whole seconds, truncated by integer division. An empty dueAt() maps to -1, so QCOMPARE can
    // check that nothing is scheduled.
    return due ? due->microsSince(kStart) / LocalDateTime::kMicrosPerSecond : -1;
}

} // namespace

class TestSyncScheduler : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock { kStart };

    // Moves the clock second by second up to `seconds` after the start, polling each time as
    // the timer would, and returns how many runs began.
    int runUntil(SyncScheduler &scheduler, QSignalSpy &runs, qint64 seconds,
        SyncScheduler::Outcome outcome = SyncScheduler::Outcome::ok)
    {
        // Counts only runs begun inside this call, so runs already in the spy are left out of the
        // result.
        const qsizetype before = runs.size();
        while (m_clock.now().microsSince(kStart) / LocalDateTime::kMicrosPerSecond < seconds) {
            m_clock.advanceSecs(1);
            const qsizetype seen = runs.size();
            scheduler.poll();
            // A run is finished in the same second it began, so it takes no clock time and the
            // next due time is measured from that second.
            if (runs.size() > seen)
                scheduler.finished(outcome);
        }
        return int(runs.size() - before);
    }

private Q_SLOTS:
    void init() { m_clock.set(kStart); }

    void runsAtStartThenEveryQuarterHour()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        scheduler.setActive(true);
        scheduler.start();
        scheduler.poll();
        QCOMPARE(runs.size(), 1);
        QVERIFY(scheduler.isRunning());
        scheduler.finished(SyncScheduler::Outcome::ok);
        // The run finished at the start instant, so the next one is due 900 s later. runUntil then
        // sees runs at 900, 1800 and 2700 s and stops once the clock reaches 2700.
        QCOMPARE(dueIn(scheduler), 15 * 60);
        QCOMPARE(runUntil(scheduler, runs, 45 * 60), 3);
    }

    void batchesLocalChangesUntilTheySettle()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        scheduler.setActive(true);
        for (int second = 0; second < 6; second += 2) {
            m_clock.set(kStart.addSecs(second));
            scheduler.localChanged();
        }
        // Changes came at 0, 2 and 4 s, and the run waits 3 s after the last one, so it is due at
        // 7 s.
        QCOMPARE(dueIn(scheduler), 4 + 3);
        // Changes that never settle still go out within the batch's limit.
        for (int second = 6; second < 40; second += 2) {
            m_clock.set(kStart.addSecs(second));
            scheduler.localChanged();
            // Each new change pushes the run later, but never past 20 s from the start.
            QVERIFY(dueIn(scheduler) <= 20);
            scheduler.poll();
            if (!runs.isEmpty())
                break;
        }
        QCOMPARE(runs.size(), 1);
        QVERIFY(m_clock.now() <= kStart.addSecs(20));
    }

    void aChangeDuringARunIsSentAfterIt()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        scheduler.setActive(true);
        scheduler.syncNow();
        QCOMPARE(runs.size(), 1);
        scheduler.localChanged();
        // A second request while a run is under way starts nothing, but the change made meanwhile
        // is remembered.
        scheduler.syncNow();
        QCOMPARE(runs.size(), 1);
        m_clock.advanceSecs(5);
        scheduler.finished(SyncScheduler::Outcome::ok);
        // The remembered change is due 3 s after the run's end at 5 s, not after the quarter-hour
        // gap.
        QCOMPARE(dueIn(scheduler), 5 + 3);
    }

    void failuresWaitLongerEachTime()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        scheduler.setActive(true);
        scheduler.syncNow();
        QList<qint64> waits;
        for (int failure = 0; failure < 8; ++failure) {
            const LocalDateTime end = m_clock.now();
            scheduler.finished(SyncScheduler::Outcome::retryLater);
            waits << scheduler.dueAt()->microsSince(end) / LocalDateTime::kMicrosPerSecond;
            // Local changes do not hurry a failing server.
            scheduler.localChanged();
            m_clock.set(*scheduler.dueAt());
            scheduler.poll();
        }
        // The wait doubles from 30 s and is capped at 1800 s.
        QCOMPARE(waits, (QList<qint64> { 30, 60, 120, 240, 480, 960, 1800, 1800 }));
        // The first syncNow() plus one run after each of the eight failures.
        QCOMPARE(runs.size(), 9);
        scheduler.finished(SyncScheduler::Outcome::ok);
        QCOMPARE(scheduler.dueAt()->microsSince(m_clock.now()) / LocalDateTime::kMicrosPerSecond,
            15 * 60);
    }

    void theNetworkComingBackEndsTheWait()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        scheduler.setActive(true);
        scheduler.syncNow();
        scheduler.finished(SyncScheduler::Outcome::retryLater);
        // After a retryLater failure, the network coming back replaces the backoff with a 2 s gap
        // from that run.
        scheduler.networkCameBack();
        // Never closer to the last run than the short gap.
        QCOMPARE(dueIn(scheduler), 2);
        QCOMPARE(runUntil(scheduler, runs, 2, SyncScheduler::Outcome::ok), 1);
        scheduler.networkCameBack();
        // After a successful run at 2 s, the network coming back leaves the regular 15-minute wait
        // unchanged.
        QCOMPARE(dueIn(scheduler), 2 + 15 * 60);
    }

    void aRejectedPasswordStopsUntilItChanges()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        scheduler.setActive(true);
        scheduler.start();
        scheduler.poll();
        scheduler.finished(SyncScheduler::Outcome::credentialsRejected);
        // Once credentials are rejected, neither local changes nor the network coming back
        // schedule a run, and three hours pass with none.
        QVERIFY(scheduler.isStopped());
        scheduler.localChanged();
        scheduler.networkCameBack();
        QCOMPARE(dueIn(scheduler), -1);
        QCOMPARE(runUntil(scheduler, runs, 3 * 3600), 0);
        // settingsChanged() followed by start() is what lets runs resume here.
        scheduler.settingsChanged();
        scheduler.start();
        scheduler.poll();
        QCOMPARE(runs.size(), 2);
    }

    void nothingRunsWhileInactive()
    {
        SyncScheduler scheduler(m_clock);
        QSignalSpy runs(&scheduler, &SyncScheduler::syncRequested);
        // setActive(true) is never called, so none of these requests leads to a run.
        scheduler.start();
        scheduler.localChanged();
        scheduler.syncNow();
        QCOMPARE(runUntil(scheduler, runs, 3600), 0);
    }
};

QTEST_GUILESS_MAIN(TestSyncScheduler)
#include "tst_sync_scheduler.moc"
