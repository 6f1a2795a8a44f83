#include "todo_form_texts.h"

#include "screens/todo_list/rules/reminder_line.h"
#include "todo_form_rules.h"

namespace todo_form {

namespace {

QString notSetText()
{
    return QStringLiteral("未设置");
}

} // namespace

QString pageTitle(bool editing)
{
    return editing ? QStringLiteral("修改待办") : QStringLiteral("新增待办");
}

const QStringList &deadlineTypeLabels()
{
    static const QStringList labels { QStringLiteral("永久"), QStringLiteral("指定日期") };
    return labels;
}

const QStringList &repeatRuleLabels()
{
    static const QStringList labels { QStringLiteral("不重复"), QStringLiteral("每日"),
        QStringLiteral("每周"), QStringLiteral("每月"), QStringLiteral("每年") };
    return labels;
}

QString weekdayChipText(int weekday)
{
    static const QStringList names { QStringLiteral("周一"), QStringLiteral("周二"),
        QStringLiteral("周三"), QStringLiteral("周四"), QStringLiteral("周五"),
        QStringLiteral("周六"), QStringLiteral("周日") };
    return names.value(weekday - 1);
}

QStringList monthDayEntries()
{
    QStringList entries;
    for (int day = 1; day <= 31; ++day)
        entries.append(QStringLiteral("%1 号").arg(day));
    return entries;
}

QStringList yearMonthEntries()
{
    QStringList entries;
    for (int month = 1; month <= 12; ++month)
        entries.append(QStringLiteral("%1 月").arg(month));
    return entries;
}

QStringList yearDayEntries(int month)
{
    QStringList entries;
    for (int day = 1; day <= getDaysInMonth(month); ++day)
        entries.append(QStringLiteral("%1 日").arg(day));
    return entries;
}

QString dateText(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QString optionalDateText(std::optional<QDate> day)
{
    return day ? dateText(*day) : notSetText();
}

QString optionalTimeText(std::optional<TimeOfDay> time)
{
    return time ? reminder_line::reminderTimeText(*time) : notSetText();
}

QString titleLabel()
{
    return QStringLiteral("标题");
}

QString notesLabel()
{
    return QStringLiteral("备注");
}

QString tagsHeading()
{
    return QStringLiteral("标签");
}

QString tagInputHint()
{
    return QStringLiteral("输入新标签");
}

QString suggestedTagsCaption()
{
    return QStringLiteral("已有标签:");
}

QString colorHeading()
{
    return QStringLiteral("颜色");
}

QString taskDateLabel()
{
    return QStringLiteral("任务所属日期");
}

QString deadlineTypeLabel()
{
    return QStringLiteral("截止日期类型");
}

QString deadlineDateLabel()
{
    return QStringLiteral("选择日期");
}

QString reminderTimeLabel()
{
    return QStringLiteral("提醒时间");
}

QString setToNowText()
{
    return QStringLiteral("设为当前");
}

QString repeatRuleLabel()
{
    return QStringLiteral("重复规则");
}

QString weekdaysCaption()
{
    return QStringLiteral("选择星期");
}

QString monthDayLabel()
{
    return QStringLiteral("每月几号");
}

QString yearMonthLabel()
{
    return QStringLiteral("月份");
}

QString yearDayLabel()
{
    return QStringLiteral("日期");
}

QString focusMinutesLabel()
{
    return QStringLiteral("专注时长 (分钟)");
}

QString cancelText()
{
    return QStringLiteral("取消");
}

QString confirmText()
{
    return QStringLiteral("确定");
}

} // namespace todo_form
