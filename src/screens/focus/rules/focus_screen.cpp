#include "focus_screen.h"

#include "models/focus_time_texts.h"
#include "models/whole_number.h"

namespace focus_screen {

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
    return QStringLiteral("%1 分钟").arg(minutes);
}

QString presetChipText(int minutes)
{
    return QStringLiteral("%1分钟").arg(minutes);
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

QString customMinutesTitle()
{
    return QStringLiteral("设置专注时长");
}

QString customMinutesLabel()
{
    return QStringLiteral("分钟");
}

QString pageTitle(const FocusSessionState &session)
{
    return session.isRunning ? QStringLiteral("专注中...") : QStringLiteral("专注模式");
}

QString accumulatedText(const Todo &pageTodo, const Todo *stored, const FocusSessionState &session)
{
    const qint64 saved = (stored ? *stored : pageTodo).totalFocusedSeconds;
    return QStringLiteral("累计专注: %1")
        .arg(focus_time::formatTotalTime(saved + session.elapsedSeconds));
}

QString elapsedText(const FocusSessionState &session)
{
    return QStringLiteral("已专注: %1").arg(focus_time::formatTime(session.elapsedSeconds));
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

MainButton mainButton(const FocusSessionState &session)
{
    if (session.isRunning)
        return { QStringLiteral("暂停"), kRunningButtonColor, true };
    return { session.isActive ? QStringLiteral("继续") : QStringLiteral("开始"), kIdleButtonColor,
        false };
}

QString resetText()
{
    return QStringLiteral("重置");
}

QString endEarlyText()
{
    return QStringLiteral("提前结束");
}

EarlyEndDialog earlyEndDialog(int elapsedSeconds)
{
    const QString elapsed = focus_time::earlyEndElapsedText(elapsedSeconds);
    return {
        .title = QStringLiteral("提前结束"),
        .elapsedLine = QStringLiteral("本次已专注时间: %1").arg(elapsed),
        .warning = QStringLiteral("确定要提前结束吗？此时间将被记录到累计专注时间中。"),
        .continueText = QStringLiteral("继续专注"),
        .confirmText = QStringLiteral("结束并保存"),
        .confirmColor = kEndEarlyColor,
        .savedMessage = QStringLiteral("已保存专注时间: %1").arg(elapsed),
    };
}

FinishedDialog finishedDialog(const QString &todoTitle)
{
    return {
        .title = QStringLiteral("恭喜!"),
        .text = QStringLiteral("你已经完成了对 \"%1\" 的一次专注。").arg(todoTitle),
        .backText = QStringLiteral("返回列表"),
        .continueText = QStringLiteral("继续专注"),
    };
}

} // namespace focus_screen
