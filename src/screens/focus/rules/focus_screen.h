#pragma once

#include "models/todo.h"
#include "providers/focus_session_state.h"

#include <QList>
#include <QString>

#include <optional>

// The focus page's rules: the session length it offers, what it shows for the session's state,
// and its dialogs. The countdown itself belongs to the store.
namespace focus_screen {

inline constexpr int kMinMinutes = 1;
inline constexpr int kMaxMinutes = 180;
inline constexpr quint32 kRunningButtonColor = 0xFFFF9800;
inline constexpr quint32 kIdleButtonColor = 0xFF4CAF50;
inline constexpr quint32 kRingTrackColor = 0xFFEEEEEE;
inline constexpr quint32 kEndEarlyColor = 0xFFF44336;
inline constexpr quint32 kFinishedIconColor = 0xFFFFB300;

// 15, 25, 45, 60 and 90 minutes, in chip order.
const QList<int> &durationPresets();

// The session length in whole minutes, or the to-do's planned minutes before a length is set.
int shownMinutes(const FocusSessionState &session, int todoFocusMinutes);
// A length the page may set: 1 … 180 minutes.
int clampFocusMinutes(int minutes);
// "{m} 分钟" in the frame between the steppers, "{m}分钟" on a preset chip.
QString minutesFrameText(int minutes);
QString presetChipText(int minutes);

// The custom-minutes dialog accepts a whole number above 0, capped at 180; anything else
// changes nothing.
std::optional<int> customMinutesEntry(const QString &text);
QString customMinutesText(const FocusSessionState &session);
QString customMinutesTitle();
QString customMinutesLabel(); // also the field's suffix

QString pageTitle(const FocusSessionState &session);
// "累计专注: {total}": the to-do's saved focused time plus what the session counted since it
// last saved. The store's copy of the to-do is used when it still has one.
QString accumulatedText(const Todo &pageTodo, const Todo *stored, const FocusSessionState &session);
QString elapsedText(const FocusSessionState &session);
QString remainingText(const FocusSessionState &session);
// How full the ring is: the share of the session still left; full for a session without length.
double ringProgress(const FocusSessionState &session);

struct MainButton
{
    QString text; // "暂停" while running; "继续" when paused; "开始" otherwise
    quint32 color = 0;
    bool pauses = false; // pauses the countdown; otherwise starts or continues it
};

MainButton mainButton(const FocusSessionState &session);
QString resetText();
QString endEarlyText();

struct EarlyEndDialog
{
    QString title;
    QString elapsedLine;
    QString warning;
    QString continueText;
    QString confirmText;
    quint32 confirmColor = 0;
    // Shown after ending; it repeats the time of the dialog's opening, although the session
    // kept counting while the dialog was open and all of it is saved.
    QString savedMessage;
};

EarlyEndDialog earlyEndDialog(int elapsedSeconds);

struct FinishedDialog
{
    QString title;
    QString text;
    QString backText;
    QString continueText;
};

FinishedDialog finishedDialog(const QString &todoTitle);

} // namespace focus_screen
