/*
 * Keeps at most one due time in m_due, and a single-shot timer that only wakes poll(). poll starts
 * a run when the scheduler is active, idle and the clock has reached the due time. Only setDue
 * assigns m_due. start, success, retries and the network's return go through scheduleIn, which
 * keeps the next run at least minGapSecs after the last one ended. A run lasts from syncRequested
 * until finished(). finished counts failures for the backoff, stops automatic runs on credential
 * or user problems, and replays a local change made during the run.
 */
#include "sync_scheduler.h"

#include "platform/clock.h"

#include <algorithm>

SyncScheduler::SyncScheduler(const Clock &clock, QObject *parent)
    : SyncScheduler(clock, Timing {}, parent)
{
}

SyncScheduler::SyncScheduler(const Clock &clock, Timing timing, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_timing(timing)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SyncScheduler::poll);
}

void SyncScheduler::setActive(bool active)
{
    m_active = active;
    // Deactivating also forgets an open batch.
    if (!active) {
        setDue(std::nullopt);
        m_firstUnsentChange.reset();
    }
}

void SyncScheduler::start()
{
    if (m_active)
        scheduleIn(0);
}

void SyncScheduler::localChanged()
{
    if (!m_active || m_stopped)
        return;
    if (m_running) {
        m_changedWhileRunning = true;
        return;
    }
    // A failing server is not asked sooner than its retry because the user keeps typing.
    if (m_failures > 0)
        return;
    const LocalDateTime now = m_clock.now();
    const bool inBatch = m_firstUnsentChange.has_value();
    if (!inBatch)
        m_firstUnsentChange = now;
    // With the defaults, changes at 0 s and 2 s give due times of 3 s, then 5 s. Continued typing
    // moves the run on until 20 s after the first change.
    const LocalDateTime due = std::min(
        now.addSecs(m_timing.settleSecs), m_firstUnsentChange->addSecs(m_timing.maxBatchSecs));
    // Within a batch each change moves the run on until the changes settle; otherwise a run
    // already due sooner (the start's, the user's) takes the change along.
    setDue(inBatch || !m_due ? due : std::min(*m_due, due));
}

void SyncScheduler::syncNow()
{
    if (!m_active || m_running)
        return;
    // A manual run clears a stop and polls at once, without the minimum gap.
    m_stopped = false;
    setDue(m_clock.now());
    poll();
}

void SyncScheduler::networkCameBack()
{
    if (m_active && !m_stopped && !m_running && m_failures > 0)
        scheduleIn(0);
}

void SyncScheduler::settingsChanged()
{
    m_stopped = false;
    m_failures = 0;
}

void SyncScheduler::finished(Outcome outcome)
{
    m_running = false;
    m_lastRunEnd = m_clock.now();
    // A change made during a run was not part of it. After success it starts a fresh batch; after
    // a failure the retry takes it along.
    const bool changed = std::exchange(m_changedWhileRunning, false);
    switch (outcome) {
    case Outcome::ok:
        m_failures = 0;
        scheduleIn(m_timing.periodSecs);
        if (changed)
            localChanged();
        break;
    case Outcome::retryLater:
        ++m_failures;
        scheduleIn(retryDelaySecs());
        break;
    case Outcome::credentialsRejected:
    case Outcome::needsUser:
        m_stopped = true;
        setDue(std::nullopt);
        break;
    }
}

void SyncScheduler::poll()
{
    // When the run is not allowed yet, the timer is rearmed for the same due time, because each
    // wait is capped at a day.
    if (!m_active || m_running || !m_due || m_clock.now() < *m_due) {
        setDue(m_due);
        return;
    }
    m_running = true;
    m_firstUnsentChange.reset();
    setDue(std::nullopt);
    Q_EMIT syncRequested();
}

void SyncScheduler::scheduleIn(qint64 seconds)
{
    LocalDateTime due = m_clock.now().addSecs(seconds);
    if (m_lastRunEnd)
        due = std::max(due, m_lastRunEnd->addSecs(m_timing.minGapSecs));
    setDue(due);
}

void SyncScheduler::setDue(std::optional<LocalDateTime> due)
{
    m_due = due;
    if (!m_due || !m_active) {
        m_timer.stop();
        return;
    }
    const qint64 waitMs = std::max<qint64>(0, m_due->microsSince(m_clock.now()) / 1000);
    // The cap of 24 hours keeps the milliseconds within QTimer's int; poll rearms for the rest.
    m_timer.start(int(std::min<qint64>(waitMs, 24LL * 3600 * 1000)));
}

int SyncScheduler::retryDelaySecs() const
{
    // The delay doubles with each repeated failure (30, 60, 120 s by default) and is held at
    // maxRetrySecs. The loop stops at the cap, so it cannot overflow.
    qint64 delay = m_timing.firstRetrySecs;
    for (int i = 1; i < m_failures && delay < m_timing.maxRetrySecs; ++i)
        delay *= 2;
    return int(std::min<qint64>(delay, m_timing.maxRetrySecs));
}
