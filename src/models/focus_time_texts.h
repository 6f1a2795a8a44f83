#pragma once

#include <QString>

// How focused and remaining time read wherever a focus session shows: on the focus page, the
// card's focus banner and the dialog that switches the session to another to-do.
namespace focus_time {

// mm:ss with both parts padded to two digits. Minutes are not wrapped into hours, so a
// three-hour session reads 180:00 and 6000 seconds 100:00.
[[nodiscard]] QString formatTime(qint64 seconds);

// "{h}小时{m}分钟", or "{m}分钟" under an hour; seconds below a minute are dropped.
[[nodiscard]] QString formatTotalTime(qint64 seconds);

// The time a session ran before it was ended early: "{s} 秒" under a minute, otherwise
// "{m} 分 {s} 秒" (minutes not wrapped into hours).
[[nodiscard]] QString earlyEndElapsedText(qint64 seconds);

} // namespace focus_time
