#pragma once

#include "thread_cpu.h"

#include <QObject>
#include <QTimer>

#include <algorithm>

namespace bench {

// While it runs, the longest span between two turns of the calling thread's event loop: how
// long the user's input or a frame could have waited at worst. The CPU part is the most the
// thread spent in one such span.
class LongestStall
{
public:
    LongestStall()
    {
        m_probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_probe, &QTimer::timeout, &m_probe, [this] { turn(); });
    }
    void start()
    {
        m_longest = {};
        m_since.start();
        m_probe.start(0);
    }
    // Counts the span up to now as well.
    [[nodiscard]] Span stop()
    {
        turn();
        m_probe.stop();
        return m_longest;
    }

private:
    void turn()
    {
        const Span span = m_since.elapsed();
        m_longest = { std::max(m_longest.wall, span.wall), std::max(m_longest.cpu, span.cpu) };
        m_since.start();
    }

    QTimer m_probe;
    SpanTimer m_since;
    Span m_longest;
};

} // namespace bench
