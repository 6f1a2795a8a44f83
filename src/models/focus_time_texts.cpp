#include "focus_time_texts.h"

#include <QCoreApplication>

namespace focus_time {

QString formatTime(qint64 seconds)
{
    // A to-do saved with a negative focus length starts a session with negative time left;
    // the sign goes in front so the digits still read as minutes and seconds.
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = qAbs(seconds);
    return sign
        + QStringLiteral("%1:%2")
              .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
              .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString formatTotalTime(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    if (hours == 0)
        return QCoreApplication::translate("focus_time", "%1分钟").arg(minutes);
    return QCoreApplication::translate("focus_time", "%1小时%2分钟").arg(hours).arg(minutes);
}

QString earlyEndElapsedText(qint64 seconds)
{
    if (seconds < 60)
        return QCoreApplication::translate("focus_time", "%1 秒").arg(seconds);
    return QCoreApplication::translate("focus_time", "%1 分 %2 秒")
        .arg(seconds / 60)
        .arg(seconds % 60);
}

} // namespace focus_time
