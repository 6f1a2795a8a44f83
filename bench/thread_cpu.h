#pragma once

#include <chrono>
#include <ctime>

namespace bench {

// CPU time that the calling thread has used since start, in seconds. On a machine shared with
// other work, wall-clock spans include time the thread waited for a core; this does not.
class ThreadCpuTimer
{
public:
    ThreadCpuTimer() { start(); }
    void start() { m_start = now(); }
    [[nodiscard]] double elapsed() const { return now() - m_start; }

private:
    static double now()
    {
        timespec time {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    }
    double m_start = 0;
};

// One measured span, in seconds: as the clock on the wall saw it, and as the calling thread
// used a core. The benchmarks render with the basic loop, on the thread that handles the
// change, so the CPU part holds both the UI thread's and the render thread's work.
struct Span
{
    double wall = 0;
    double cpu = 0;
};

// Both clocks of a span, started together.
class SpanTimer
{
public:
    SpanTimer() { start(); }
    void start()
    {
        m_wallStart = std::chrono::steady_clock::now();
        m_cpu.start();
    }
    [[nodiscard]] Span elapsed() const
    {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - m_wallStart;
        return { wall.count(), m_cpu.elapsed() };
    }

private:
    std::chrono::steady_clock::time_point m_wallStart;
    ThreadCpuTimer m_cpu;
};

} // namespace bench
