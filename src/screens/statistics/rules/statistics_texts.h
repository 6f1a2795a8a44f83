#pragma once

#include "models/statistics.h"
#include "models/time_range.h"
#include "models/todo.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace statistics {

// "{h}小时{m}分钟" from an hour on (seconds dropped), else "{m}分钟{s}秒", else "{s}秒".
[[nodiscard]] QString formatDuration(qint64 seconds);

// The custom span as the range summary titles it: "2025年3月1日 - 3月15日".
[[nodiscard]] QString customRangeTitle(const RangeState &range);
// The custom span as its chip reads while it is selected: "3/1 - 3/15".
[[nodiscard]] QString customChipSpan(const RangeState &range);

// When an entry of the completed list was completed: the latest recorded tick. Nothing for
// a to-do that has none, or whose latest tick is not a readable moment.
[[nodiscard]] std::optional<QString> completedListCompletionText(const Todo &todo);
// When an entry of a tag card was completed: the tick of its last completed day, or that
// day's key when no tick was recorded for it.
[[nodiscard]] std::optional<QString> tagCardCompletionText(const Todo &todo);
// A tag-card entry shows as done when the to-do is, or was done on any day.
[[nodiscard]] bool isTagCardEntryDone(const Todo &todo);

// How many days a repeating to-do was done on, as its badge reads: "{count}次".
[[nodiscard]] QString repeatCountText(const Todo &todo);
// The badge of the completed list: "{n} 个".
[[nodiscard]] QString completedCountText(qsizetype count);
// Under a tag card's name: "{tasks} 个任务 · {duration}".
[[nodiscard]] QString tagSummaryText(qsizetype taskCount, qint64 focusedSeconds);
// The chips under a completed entry, one "#{tag}" per tag in the to-do's order.
[[nodiscard]] QStringList tagChipTexts(const QStringList &tags);
// A to-do's colour as #AARRGGBB, the form QML reads as a colour.
[[nodiscard]] QString colorText(quint32 argb);
// Beside a tag's progress bar: "{completed}/{total}".
[[nodiscard]] QString tagProgressText(const TagStatistics &tag);
// How far a tag's progress bar is filled; an empty tag shows an empty bar.
[[nodiscard]] double tagCompletionFraction(const TagStatistics &tag);

} // namespace statistics
