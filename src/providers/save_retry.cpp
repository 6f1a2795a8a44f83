#include "save_retry.h"

#include <algorithm>

int saveRetryDelayMs(int failures)
{
    constexpr int kFirstMs = 2'000;
    constexpr int kLongestMs = 60'000;
    int delay = kFirstMs;
    for (int i = 1; i < failures && delay < kLongestMs; ++i)
        delay *= 2;
    return std::min(delay, kLongestMs);
}
