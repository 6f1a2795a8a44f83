#pragma once

#include "models/todo.h"
#include "statistics.h"
#include "time_range.h"

#include <QString>

#include <optional>

namespace statistics {

// "{h}小时{m}分钟" from an hour on (seconds dropped), else "{m}分钟{s}秒", else "{s}秒".
QString formatDuration(qint64 seconds);

// Title of the range summary: "最近7天", "最近30天", "最近12个月" or the custom span.
QString rangeTitle(const RangeState &range);
// Label of the custom-range chip: "自定义", or the span as "M/d - M/d" while it is selected.
QString customChipText(const RangeState &range);

// When an entry of the completed list was completed: the latest recorded tick. Nothing for
// a to-do that has none, or whose latest tick is not a readable moment.
std::optional<QString> completedListCompletionText(const Todo &todo);
// When an entry of a tag card was completed: the tick of its last completed day, or that
// day's key when no tick was recorded for it.
std::optional<QString> tagCardCompletionText(const Todo &todo);
// A tag-card entry shows as done when the to-do is, or was done on any day.
bool isTagCardEntryDone(const Todo &todo);

// How many days a repeating to-do was done on, as its badge reads: "{count}次".
QString repeatCountText(const Todo &todo);
// The badge of the completed list: "{n} 个".
QString completedCountText(qsizetype count);
// Under a tag card's name: "{tasks} 个任务 · {duration}".
QString tagSummaryText(qsizetype taskCount, qint64 focusedSeconds);
// Beside a tag's progress bar: "{completed}/{total}".
QString tagProgressText(const TagStatistics &tag);
// How far a tag's progress bar is filled; an empty tag shows an empty bar.
double tagCompletionFraction(const TagStatistics &tag);

} // namespace statistics
