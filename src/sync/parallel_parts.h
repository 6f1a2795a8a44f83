#pragma once

#include <QtGlobal>

#include <functional>

// Long exchange work (a file of ten thousand to-dos) split over the machine's cores.
namespace parallel_parts {

// How many parts `count` items make, at least `perPart` in each: one for few items, at most
// one per core.
[[nodiscard]] int partsFor(qsizetype count, qsizetype perPart);
// The first item of `part` of `parts` over `count` items; part `parts` gives `count`.
[[nodiscard]] qsizetype begin(int part, int parts, qsizetype count);
// Runs `work` for each part, the first on the calling thread and each other one on a thread
// of its own that yields to interactive threads, and returns when all are done.
void run(int parts, const std::function<void(int part)> &work);

} // namespace parallel_parts
