#include "focus_screen.h"

#include "models/focus_time_texts.h"
#include "models/shown_text.h"
#include "models/whole_number.h"

#include <QCoreApplication>

namespace focus_screen {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("focus_screen", text);
}

} // namespace

const QList<int> &durationPresets()
{
    static const QList<int> presets { 15, 25, 45, 60, 90 };
    return presets;
}

int shownMinutes(const FocusSessionState &session, int todoFocusMinutes)
{
    if (session.totalSeconds <= 0)
        return todoFocusMinutes;
    return session.totalSeconds / 60;
}

int clampFocusMinutes(int minutes)
{
    return qBound(kMinMinutes, minutes, kMaxMinutes);
}

QString minutesFrameText(int minutes)
{
    return translated(QT_TRANSLATE_NOOP("focus_screen", "%1 分钟")).arg(minutes);
}

QString presetChipText(int minutes)
{
    return translated(QT_TRANSLATE_NOOP("focus_screen", "%1分钟")).arg(minutes);
}

std::optional<int> customMinutesEntry(const QString &text)
{
    const std::optional<int> minutes = parseWholeNumber(text);
    if (!minutes || *minutes <= 0)
        return std::nullopt;
    return clampFocusMinutes(*minutes);
}

QString customMinutesText(const FocusSessionState &session)
{
    return QString::number(session.totalSeconds / 60);
}

QString accumulatedText(const Todo &pageTodo, const Todo *stored, const FocusSessionState &session)
{
    const qint64 saved = (stored ? *stored : pageTodo).totalFocusedSeconds;
    return translated(QT_TRANSLATE_NOOP("focus_screen", "累计专注: %1"))
        .arg(focus_time::formatTotalTime(saved + session.elapsedSeconds));
}

QString elapsedText(const FocusSessionState &session)
{
    return translated(QT_TRANSLATE_NOOP("focus_screen", "已专注: %1"))
        .arg(focus_time::formatTime(session.elapsedSeconds));
}

QString remainingText(const FocusSessionState &session)
{
    return focus_time::formatTime(session.remainingSeconds);
}

double ringProgress(const FocusSessionState &session)
{
    if (session.totalSeconds <= 0)
        return 1.0;
    return double(session.remainingSeconds) / session.totalSeconds;
}

QString earlyEndElapsedLine(int elapsedSeconds)
{
    return translated(QT_TRANSLATE_NOOP("focus_screen", "本次已专注时间: %1"))
        .arg(focus_time::earlyEndElapsedText(elapsedSeconds));
}

QString earlyEndSavedMessage(int elapsedSeconds)
{
    return translated(QT_TRANSLATE_NOOP("focus_screen", "已保存专注时间: %1"))
        .arg(focus_time::earlyEndElapsedText(elapsedSeconds));
}

QString finishedText(const QString &todoTitle)
{
    return translated(QT_TRANSLATE_NOOP("focus_screen", "你已经完成了对 \"%1\" 的一次专注。"))
        .arg(shown_text::bounded(todoTitle));
}

} // namespace focus_screen
