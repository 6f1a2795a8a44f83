#pragma once

// Work handed over in the middle of the UI thread's answer to a change (a save, reading or
// writing an exchange file) must not take the core from the UI thread when it wakes, as it
// otherwise may on a busy machine for a scheduler slice. Called on the working thread, this
// makes it a batch thread: it keeps its fair share of time but does not preempt on waking.
void yieldToInteractiveThreads();
