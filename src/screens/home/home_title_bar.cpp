#include "home_title_bar.h"

QString HomeTitleBar::appTitle() const
{
    return QStringLiteral("Orvella");
}

QString HomeTitleBar::todayTip() const
{
    return QStringLiteral("回到今天");
}

QString HomeTitleBar::statisticsTip() const
{
    return QStringLiteral("统计");
}

QString HomeTitleBar::kanbanTip() const
{
    return QStringLiteral("看板");
}

QString HomeTitleBar::calendarTip() const
{
    return QStringLiteral("日历视图");
}

QString HomeTitleBar::settingsTip() const
{
    return QStringLiteral("设置");
}

QString HomeTitleBar::pinTip(bool alwaysOnTop) const
{
    return alwaysOnTop ? QStringLiteral("取消置顶") : QStringLiteral("窗口置顶");
}
