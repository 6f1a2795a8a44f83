#pragma once

#include "models/local_date_time.h"

#include <QObject>
#include <QTimer>

#include <optional>

class Clock;

// Decides when the next sync runs: at start, a few seconds after local changes settle, every
// fifteen minutes, at once on the user's word, and when the network comes back. A failure
// waits longer each time it repeats; a rejected password stops every automatic run until the
// password changes. Runs never overlap and never follow each other closer than a short gap, so
// nothing retries in a tight loop. Time comes from the clock; the timer only wakes poll().
class SyncScheduler : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        int settleSecs = 3;
        // Changes that keep coming are still sent this long after the first of them.
        int maxBatchSecs = 20;
        int periodSecs = 15 * 60;
        int firstRetrySecs = 30;
        int maxRetrySecs = 30 * 60;
        int minGapSecs = 2;
    };

    enum class Outcome {
        ok,
        // Unreachable, timed out, a server error: try again later, waiting longer each time.
        retryLater,
        // The server rejected the user name or password.
        credentialsRejected,
        // Something only the user can mend (the list is gone, an address refused).
        needsUser,
    };

    explicit SyncScheduler(const Clock &clock, QObject *parent = nullptr);
    SyncScheduler(const Clock &clock, Timing timing, QObject *parent = nullptr);

    // Sync switched on and set up. Inactive, nothing is scheduled.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The program has started (or sync was just set up): sync now.
    void start();
    void localChanged();
    // The user asked: runs now, whatever stopped the automatic runs.
    void syncNow();
    void networkCameBack();
    // A new password or other settings: a stop for rejected credentials ends.
    void settingsChanged();
    void finished(Outcome outcome);

    bool isRunning() const { return m_running; }
    bool isStopped() const { return m_stopped; }
    std::optional<LocalDateTime> dueAt() const { return m_due; }
    // Starts the run when it is due; the timer calls it, tests call it after moving the clock.
    void poll();

Q_SIGNALS:
    // Run one sync now and report it through finished().
    void syncRequested();

private:
    void scheduleIn(qint64 seconds);
    void setDue(std::optional<LocalDateTime> due);
    int retryDelaySecs() const;

    const Clock &m_clock;
    Timing m_timing;
    QTimer m_timer;
    bool m_active = false;
    bool m_running = false;
    bool m_stopped = false;
    bool m_changedWhileRunning = false;
    int m_failures = 0;
    std::optional<LocalDateTime> m_due;
    std::optional<LocalDateTime> m_firstUnsentChange;
    std::optional<LocalDateTime> m_lastRunEnd;
};
