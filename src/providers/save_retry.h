#pragma once

// How long a failed save waits before it is tried again, after `failures` failed saves in a
// row: two seconds at first, twice as long after each failure, never more than a minute. A
// full disk or a read-only folder is rarely mended within a second, and a tight loop would
// only keep the disk busy.
int saveRetryDelayMs(int failures);
