#pragma once

#include "models/todo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed texts of the to-do form and how it writes its values.
namespace todo_form {

QString pageTitle(bool editing);

// Labels in enumeration order: "永久", "指定日期".
const QStringList &deadlineTypeLabels();
// Labels in enumeration order: "不重复", "每日", "每周", "每月", "每年".
const QStringList &repeatRuleLabels();
// "周一" … "周日" for weekdays 1 … 7.
QString weekdayChipText(int weekday);
// Drop-down entries: "{day} 号" for 1 … 31, "{month} 月" for 1 … 12, "{day} 日" for the days
// that the yearly rule's month has.
QStringList monthDayEntries();
QStringList yearMonthEntries();
QStringList yearDayEntries(int month);

// yyyy-MM-dd.
QString dateText(QDate day);
// A date, or "未设置" when there is none.
QString optionalDateText(std::optional<QDate> day);
// A time of day as the interface writes it, or "未设置" when there is none.
QString optionalTimeText(std::optional<TimeOfDay> time);

QString titleLabel();
QString notesLabel();
QString tagsHeading();
QString tagInputHint();
QString suggestedTagsCaption();
QString colorHeading();
QString taskDateLabel();
QString deadlineTypeLabel();
QString deadlineDateLabel();
QString reminderTimeLabel();
QString setToNowText();
QString repeatRuleLabel();
QString weekdaysCaption();
QString monthDayLabel();
QString yearMonthLabel();
QString yearDayLabel();
QString focusMinutesLabel();
QString cancelText();
QString confirmText();

} // namespace todo_form
