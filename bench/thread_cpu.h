#pragma once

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

} // namespace bench
