#include "background_thread.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <pthread.h>
#include <sched.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

void yieldToInteractiveThreads()
{
#if defined(Q_OS_LINUX)
    const sched_param parameters {};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#elif defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}
