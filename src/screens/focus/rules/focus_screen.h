#pragma once

#include "models/focus_session_state.h"
#include "models/todo.h"

#include <QList>
#include <QString>

#include <optional>

// The focus page's rules: the session length it offers and the texts it builds from the
// session. The countdown itself belongs to the store.
namespace focus_screen {

inline constexpr int kMinMinutes = 1;
inline constexpr int kMaxMinutes = 180;

// 15, 25, 45, 60 and 90 minutes, in chip order.
[[nodiscard]] const QList<int> &durationPresets();

// The session length in whole minutes, or the to-do's planned minutes before a length is set.
[[nodiscard]] int shownMinutes(const FocusSessionState &session, int todoFocusMinutes);
// A length the page may set: 1 … 180 minutes.
[[nodiscard]] int clampFocusMinutes(int minutes);
// "{m} 分钟" in the frame between the steppers, "{m}分钟" on a preset chip.
[[nodiscard]] QString minutesFrameText(int minutes);
[[nodiscard]] QString presetChipText(int minutes);

// The custom-minutes dialog accepts a whole number above 0, capped at 180; anything else
// changes nothing.
[[nodiscard]] std::optional<int> customMinutesEntry(const QString &text);
[[nodiscard]] QString customMinutesText(const FocusSessionState &session);

// "累计专注: {total}": the to-do's saved focused time plus what the session counted since it
// last saved. The store's copy of the to-do is used when it still has one.
[[nodiscard]] QString accumulatedText(
    const Todo &pageTodo, const Todo *stored, const FocusSessionState &session);
[[nodiscard]] QString elapsedText(const FocusSessionState &session);
[[nodiscard]] QString remainingText(const FocusSessionState &session);
// How full the ring is: the share of the session still left; full for a session without length.
[[nodiscard]] double ringProgress(const FocusSessionState &session);

// The early-end dialog's line and the message after ending, for the seconds counted when the
// dialog opened. The message repeats that time although the session kept counting while the
// dialog was open, and all of it is saved.
[[nodiscard]] QString earlyEndElapsedLine(int elapsedSeconds);
[[nodiscard]] QString earlyEndSavedMessage(int elapsedSeconds);

// The finished dialog's text, naming the to-do.
[[nodiscard]] QString finishedText(const QString &todoTitle);

} // namespace focus_screen
