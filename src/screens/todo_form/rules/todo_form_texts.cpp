#include "todo_form_texts.h"

#include "todo_form_rules.h"

#include <QCoreApplication>

namespace todo_form {

namespace {

QStringList numberedEntries(int count, const char *pattern)
{
    QStringList entries;
    for (int number = 1; number <= count; ++number)
        entries.append(QCoreApplication::translate("todo_form", pattern).arg(number));
    return entries;
}

} // namespace

QString dateText(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList monthDayEntries()
{
    return numberedEntries(31, QT_TRANSLATE_NOOP("todo_form", "%1 号"));
}

QStringList yearMonthEntries()
{
    return numberedEntries(12, QT_TRANSLATE_NOOP("todo_form", "%1 月"));
}

QStringList yearDayEntries(int month)
{
    return numberedEntries(getDaysInMonth(month), QT_TRANSLATE_NOOP("todo_form", "%1 日"));
}

} // namespace todo_form
