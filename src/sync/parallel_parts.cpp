/*
 * Splits a count of items into contiguous, near-equal ranges and runs one function per range.
 * partsFor picks the number of ranges, and part p covers the items from begin(p) up to begin(p +
 * 1). run runs part 0 on the caller and each other part on a thread of its own.
 */
#include "parallel_parts.h"

#include "storage/background_thread.h"

#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

namespace parallel_parts {

int partsFor(qsizetype count, qsizetype perPart)
{
    // A perPart of 0 counts as 1. Count 2500 at 1000 per part gives 2, capped at the core count,
    // and a count below perPart gives 1.
    const qsizetype wanted = std::max<qsizetype>(1, count / std::max<qsizetype>(1, perPart));
    return int(std::min<qsizetype>(wanted, std::max(1, QThread::idealThreadCount())));
}

qsizetype begin(int part, int parts, qsizetype count)
{
    // Multiplying before dividing spreads the remainder: count 10 over 3 parts gives starts 0, 3,
    // 6 and 10, so the sizes are 3, 3 and 4.
    return count * part / parts;
}

void run(int parts, const std::function<void(int part)> &work)
{
    std::vector<std::future<void>> others;
    for (int part = 1; part < parts; ++part)
        others.push_back(std::async(std::launch::async, [&work, part] {
            yieldToInteractiveThreads();
            work(part);
        }));
    // work is held by reference on the other threads, which is sound only because run waits for
    // them all. If work(0) throws, the futures still block in their destructors.
    work(0);
    // Each waits in turn; an exception of any part comes out here.
    for (std::future<void> &other : others)
        other.get();
}

} // namespace parallel_parts
